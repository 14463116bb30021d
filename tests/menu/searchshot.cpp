// Takes the screenshot of the list's search for the documentation: the demo
// disc's window, with 120 more applications, after "dri" was typed on its
// list. Run by the target menu_search_screenshots on a private X server, once
// at each scale.
//
//   menu_search_screenshot OUTPUT.png [IT|EN]
#include "discconfig.h"
#include "listsearch.h"
#include "manyapps.h"
#include "menuface.h"
#include "menuwindow.h"
#include "recordingdesktop.h"
#include "recordingsound.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2) {
        std::fputs("usage: menu_search_screenshot OUTPUT.png [IT|EN]\n", stderr);
        return 2;
    }
    MenuWindow::Options options;
    options.discFolder = QStringLiteral(DEMO_DISC_DIR);
    options.language = arguments.value(2, u"EN"_s);
    ConfigReadResult disc = readDiscConfig(options.discFolder);
    if (!disc.config) {
        std::fprintf(stderr, "%s\n", qPrintable(disc.errorMessage));
        return 1;
    }
    disc.config->apps += manyApps(120, disc.config->categories);

    RecordingDesktop desktop;
    RecordingSound sound;
    MenuWindow form(options, desktop, sound);
    if (const std::optional<QString> error = form.load(disc)) {
        std::fprintf(stderr, "%s\n", qPrintable(*error));
        return 1;
    }
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        return 1;
    QListWidget* list = form.face()->appList();
    list->setFocus();
    QTest::keyClicks(list, u"dri"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::qWait(300);

    if (!form.grab().save(arguments.at(1), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    return 0;
}
