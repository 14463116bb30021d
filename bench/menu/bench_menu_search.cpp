// Typing in the application list's search box on a disc of 1,000
// applications: the time of each keystroke, from the key to the list refilled
// and painted, while a word is typed letter by letter and deleted again.
// Goal: every keystroke under 16 ms.
//
//   bench_menu_search [rounds]

#include "configwriter.h"
#include "listsearch.h"
#include "manyapps.h"
#include "menuface.h"
#include "menuwindow.h"
#include "qtdesktop.h"
#include "silentsound.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kApps = 1000;

void writeDisc(const QString& folder, bool categories) {
    ConfigFile config;
    for (QString* field : {&config.title, &config.windowIcon, &config.installButtonPicture,
                           &config.installButtonPressedPicture, &config.extraButtonPicture,
                           &config.extraButtonPressedPicture, &config.introText, &config.aboutText})
        *field = QStringLiteral("NO");
    config.categoriesEnabled = categories;
    if (categories)
        config.categories = manyAppCategories();
    config.apps = manyApps(kApps, config.categories);
    writeConfig(config, QStringLiteral("NO"), folder + QStringLiteral("/config.ini"));
}

// A key pressed and released on the control that has the focus, as the
// window system would deliver it.
void press(int key, const QString& text = {}) {
    QWidget* target = QApplication::focusWidget();
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &up);
}

// The key of a small letter or a space.
int keyOf(QChar c) {
    return c == u' ' ? Qt::Key_Space : Qt::Key_A + (c.unicode() - u'a');
}

// The milliseconds from a key to the window painted after it.
double timed(int key, const QString& text = {}) {
    QElapsedTimer timer;
    timer.start();
    press(key, text);
    QCoreApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const QStringList words{QStringLiteral("driver"), QStringLiteral("ecole"),
                            QStringLiteral("photo edit"), QStringLiteral("lezioni")};

    QtDesktop desktop;
    SilentSound sound;
    std::printf("platform %s, %d applications, words %s typed and deleted, %d rounds\n",
                qPrintable(QGuiApplication::platformName()), kApps,
                qPrintable(words.join(QStringLiteral(", "))), rounds);
    for (const bool categories : {false, true}) {
        QTemporaryDir dir;
        writeDisc(dir.path(), categories);
        MenuWindow::Options options;
        options.discFolder = dir.path();
        MenuWindow form(options, desktop, sound);
        form.load();
        form.show();
        form.activateWindow();
        while (!form.isActiveWindow())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QListWidget* list = form.face()->appList();
        std::vector<double> typing, deleting;
        for (int round = 0; round < rounds; ++round) {
            for (const QString& word : words) {
                list->setFocus();
                for (const QChar c : word)
                    typing.push_back(timed(keyOf(c), c));
                for (qsizetype i = 0; i < word.size(); ++i)
                    deleting.push_back(timed(Qt::Key_Backspace));
                form.search()->close();
                QCoreApplication::processEvents();
            }
        }
        std::vector<double> all = typing;
        all.insert(all.end(), deleting.begin(), deleting.end());
        std::printf("%s\n", categories ? "categories on (hits named with their category)"
                                       : "no categories");
        std::printf("  typing a letter:   median %6.2f ms, worst %6.2f ms\n", median(typing),
                    *std::max_element(typing.begin(), typing.end()));
        std::printf("  deleting a letter: median %6.2f ms, worst %6.2f ms\n", median(deleting),
                    *std::max_element(deleting.begin(), deleting.end()));
        std::printf("  every keystroke:   median %6.2f ms, worst %6.2f ms (goal: under 16 ms)\n",
                    median(all), *std::max_element(all.begin(), all.end()));
    }
    return 0;
}
