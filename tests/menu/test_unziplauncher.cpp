/*
 * Checks that a UnzipLauncher attached to a loaded menu form opens an unzip window when the
 * Install and Extra buttons run "[UNZIP]" commands, and that the second command refills the same
 * window. The fixture writes a disc holding one zip file and one application whose two commands
 * name that file, first without its folder and then with it. The buttons are clicked in turn, and
 * the window's caption, stay-on-top flag and its archive and extraction-root fields are read back
 * by object name.
 */
#include "formfixture.h"
#include "menuface.h"
#include "scriptedprompts.h"
#include "unziplauncher.h"
#include "unzipwindow.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// An "[UNZIP]" action opens the one unzip window, filled in, in the menu's
// language, its caption naming the chosen application.
class TestUnzipLauncher : public QObject {
    Q_OBJECT

private slots:
    // Resets the working folder after each test function, so a change of current folder made
    // during a test does not carry into the next one.
    void cleanup() { QDir::setCurrent(QDir::tempPath()); }
    void installAndExtraOpenTheSameWindow();
};

void TestUnzipLauncher::installAndExtraOpenTheSameWindow() {
    FormFixture f;
    f.disc.writeFile(u"archives/pack.zip"_s);
    QStringList lines = DiscKit::appLines({.name = u"Tools pack"_s,
                                           .installCommand = u"[UNZIP] pack.zip"_s,
                                           .folder = u"archives\\"_s,
                                           .extraCaption = u"Again"_s,
                                           .extraCommand = u"[UNZIP]archives\\pack.zip"_s});
    f.disc.writeConfig(lines);
    // f.load yields a false value when loading succeeds, so this requires a clean load of the
    // configuration in English.
    QVERIFY(!f.load(u"EN"_s));
    ScriptedPrompts prompts;
    UnzipLauncher launcher(*f.form, prompts, u"EN"_s);
    // No window exists until an [UNZIP] action runs.
    QVERIFY(!launcher.window());

    // The install command "[UNZIP] pack.zip" has no folder, and the expected values show how the
    // paths are built: the application's folder "archives\\" is joined in front, giving
    // "archives/pack.zip" with forward slashes, while the extraction root is the home folder plus
    // the archive's base name, home + "/pack/".
    f.form->face()->appList()->setCurrentRow(0);
    f.form->face()->installButton()->click();
    UnzipWindow* window = launcher.window();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(window->windowTitle(), u"ZelUnzip: Tools pack"_s);
    QCOMPARE(window->findChild<QLineEdit*>(u"ZipFName"_s)->text(), u"archives/pack.zip"_s);
    QCOMPARE(window->findChild<QLineEdit*>(u"ExtractRoot"_s)->text(), f.home + u"/pack/"_s);

    // The extra command already carries "archives\\", so the root becomes home +
    // "/archives/pack/". The unchanged pointer shows that the open window was refilled and no
    // second window was made.
    f.form->face()->extraButton()->click();
    QCOMPARE(launcher.window(), window);
    QCOMPARE(window->findChild<QLineEdit*>(u"ExtractRoot"_s)->text(),
             f.home + u"/archives/pack/"_s);
    prompts.verifyAllUsed();
}

QTEST_MAIN(TestUnzipLauncher)
#include "test_unziplauncher.moc"
