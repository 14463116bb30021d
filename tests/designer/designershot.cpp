// Takes the designer's screenshot for the documentation: the demo disc in
// the designer beside its modificator, the install button picked, with its
// outline and handles. Run by scripts/designer-screenshots on a private X
// server, once at each scale.
//
//   designer_screenshot OUTPUT.png [IT|EN]
#include "designerfixture.h"
#include "designerwindow.h"
#include "editorstate.h"
#include "layoutdesigner.h"
#include "modificatorwindow.h"
#include "project.h"
#include "recordingdesktop.h"
#include "scriptedprompts.h"
#include "uitexts.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2) {
        std::fputs("usage: designer_screenshot OUTPUT.png [IT|EN]\n", stderr);
        return 2;
    }
    const QString language = arguments.value(2, u"EN"_s);
    const QString demo = QStringLiteral(DEMO_DISC_DIR "/");
    const ConfigReadResult read = readConfig(demo + u"config.ini"_s);
    if (!read.config) {
        std::fprintf(stderr, "%s\n", qPrintable(read.errorMessage));
        return 1;
    }

    ScriptedPrompts prompts;
    RecordingDesktop desktop;
    const UiTexts texts(language);
    EditorState state;
    state.editorLanguage = language;
    state.frameHeight = designertest::editorFrameHeight();
    Project editorProject;
    LayoutDesigner designer(editorProject, state, texts, prompts, desktop, nullptr);
    designer.open(*read.config, demo);
    DesignerWindow& window = *designer.designerWindow();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QTest::mouseClick(window.face()->installButton(), Qt::LeftButton);
    QTest::qWait(500);

    // Both windows, as the author sees them side by side.
    const QRect shown = window.frameGeometry()
                            .united(designer.modificator()->frameGeometry())
                            .adjusted(-8, -8, 8, 8);
    const QPixmap shot =
        window.screen()->grabWindow(0, shown.x(), shown.y(), shown.width(), shown.height());
    if (!shot.save(arguments.at(1), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    return 0;
}
