// Takes the editor's screenshots for the documentation and the guide: the
// demo disc open, one panel shown (the record form open on the Database
// panel), with an unsaved change. Run by scripts/editor-screenshots on a
// private X server, once at each scale.
//
//   editor_screenshot OUTPUT.png PANEL [IT|EN]     PANEL: file, text, icons, database, categories
#include "databasepanel.h"
#include "editorwindow.h"
#include "recordingdesktop.h"
#include "scriptedprompts.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const QStringList panels{u"file"_s, u"text"_s, u"icons"_s, u"database"_s, u"categories"_s};
    if (arguments.size() < 3 || !panels.contains(arguments.at(2))) {
        std::fputs("usage: editor_screenshot OUTPUT.png file|text|icons|database|categories "
                   "[IT|EN]\n",
                   stderr);
        return 2;
    }
    ScriptedPrompts prompts(ScriptedPrompts::OnMistake::Record);
    RecordingDesktop desktop;
    EditorWindow window(arguments.value(3, u"EN"_s), prompts, desktop);
    if (!window.openProjectFile(QStringLiteral(DEMO_DISC_DIR "/config.ini")))
        return 1;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    const auto panel = EditorWindow::Panel(panels.indexOf(arguments.at(2)));
    window.selectPanel(panel);
    if (panel == EditorWindow::Panel::Database)
        window.databasePanel()->editRecord(1);
    QTest::qWait(300);
    if (!window.grab().save(arguments.at(1), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    return 0;
}
