// Publish for the systems a disc serves: menu.exe at the root beside the
// Linux runtime, the start-up files of each system, where menu.exe is found
// and what is said when a system's runtime is not, --systems, and the
// editor's Project menu item with menu.exe installed beside the editor.
#include "editorcommandline.h"
#include "publishbench.h"
#include "publishcommand.h"
#include "publishwindow.h"
#include "windowsruntime.h"

#include <QAction>
#include <QCoreApplication>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

// Each of these paths, relative to the publish target, must exist exactly when the disc serves
// Linux. The test compares existence with a bool, so it checks both that a file is present and
// that it is absent.
const QStringList kLinuxFiles{u"menu.sh"_s, u"autorun.sh"_s, u".autorun"_s,
                              u"discmenu-runtime/menu"_s};
// Each of these paths must exist exactly when Windows is served. Each must also be listed, as its
// own line, in the manifest's own part before "[project]" only in that case.
const QStringList kWindowsFiles{u"menu.exe"_s, u"discmenu-runtime/windows/qt.txt"_s};

} // namespace

class TestPublishSystems : public QObject {
    Q_OBJECT

private slots:
    // Both the start and the end of every test clear the variable named by
    // windowsruntime::variable. A value set by findsTheWindowsMenu, or one taken from the caller's
    // environment, would otherwise change what windowsruntime::find returns in later tests.
    void initTestCase() { qunsetenv(windowsruntime::variable); }
    void cleanup() { qunsetenv(windowsruntime::variable); }

    // systems goes to parseDiscSystems. icon replaces "Pictures\\Icon.bmp" in kConfig. autorun is
    // the exact content expected in autorun.inf.
    void eachSystemGetsWhatStartsTheMenu_data() {
        QTest::addColumn<QString>("systems");
        QTest::addColumn<QByteArray>("icon");
        QTest::addColumn<QByteArray>("autorun");
        // The expected autorun.inf lines end in CR LF. The Windows form puts the open=menu.exe
        // line before the label line, and both forms end with the icon line.
        const QByteArray label = "[autorun]\r\nlabel=Disc \x96 one\r\n";
        const QByteArray open = "[autorun]\r\nopen=menu.exe\r\nlabel=Disc \x96 one\r\n";
        QTest::newRow("Linux") << u"linux"_s << QByteArray("Pictures\\Icon.bmp")
                               << label + "icon=Pictures\\Icon.bmp\r\n";
        QTest::newRow("Windows, the disc's icon")
            << u"windows"_s << QByteArray("Pictures\\Icon.bmp")
            << open + "icon=Pictures\\Icon.bmp\r\n";
        // With the icon set to "NO" and Windows served, the icon line points at menu.exe,0 instead
        // of a picture.
        QTest::newRow("both, the menu's icon")
            << u"linux,windows"_s << QByteArray("NO") << open + "icon=menu.exe,0\r\n";
    }
    void eachSystemGetsWhatStartsTheMenu() {
        QFETCH(QString, systems);
        QFETCH(QByteArray, icon);
        QFETCH(QByteArray, autorun);
        // The project is built from kConfig with only its icon text swapped, so the "both" row's
        // config carries "NO" as the icon. withWindowsMenu fills bench.windowsMenu, which is then
        // handed to the request as the Windows runtime.
        Workbench bench(QByteArray(kConfig).replace("Pictures\\Icon.bmp", icon));
        bench.withWindowsMenu();
        PublishRequest request = bench.request();
        request.windowsRuntime = bench.windowsMenu;
        request.systems = parseDiscSystems(systems);
        const bool servesLinux = request.systems->serves(TargetSystem::Linux);
        const bool servesWindows = request.systems->serves(TargetSystem::Windows);
        if (!servesLinux)
            request.runtimeFolder = bench.root.filePath(u"nowhere"_s); // not needed
        const PublishResult result = bench.publish(request);
        QVERIFY2(result.published, qPrintable(result.message));
        // The progress log must name the served systems exactly as DiscSystems::names() spells
        // them.
        QVERIFY(bench.progress.contains(u"The disc is for: "_s + request.systems->names()));

        for (const QString& file : kLinuxFiles)
            QCOMPARE(QFileInfo::exists(bench.target + u'/' + file), servesLinux);
        for (const QString& file : kWindowsFiles)
            QCOMPARE(QFileInfo::exists(bench.target + u'/' + file), servesWindows);
        QCOMPARE(bench.disc(u"autorun.inf"_s), autorun);
        // Each read-me mentions "sh menu.sh" only when Linux is served and "menu.exe" only when
        // Windows is served, and neither may contain an '@'.
        for (const QString& readMe : {u"README.txt"_s, u"LEGGIMI.txt"_s}) {
            QCOMPARE(bench.disc(readMe).contains("sh menu.sh"), servesLinux);
            QCOMPARE(bench.disc(readMe).contains("menu.exe"), servesWindows);
            QVERIFY(!bench.disc(readMe).contains('@'));
        }
        const QByteArray manifest = bench.disc(u"discmenu-manifest.txt"_s);
        // If "[project]" is absent, indexOf gives -1 and left(-1) returns the whole manifest.
        const QByteArray own = manifest.left(manifest.indexOf("[project]"));
        for (const QString& file : kWindowsFiles)
            QCOMPARE(own.contains(QByteArray(file.toUtf8() + '\n')), servesWindows);
        if (servesWindows) {
            // The copied menu.exe must match, byte for byte, what withWindowsMenu wrote. The copy
            // must also be reported reaching 100%.
            QCOMPARE(bench.disc(u"menu.exe"_s), "MZ menu");
            QVERIFY(bench.progress.contains(u"Copying the menu for Windows: 100%"_s));
        }
    }

    // Publishing again for Linux alone takes away what only Windows used.
    void fewerSystemsLeaveNothingOfTheOthers() {
        // The first publish keeps the request's default systems with a Windows runtime given,
        // which yields menu.exe. The second publish to the same target, for Linux alone, must
        // remove menu.exe and the Windows runtime folder and keep the Linux runtime.
        Workbench bench;
        bench.withWindowsMenu();
        PublishRequest request = bench.request();
        request.windowsRuntime = bench.windowsMenu;
        QVERIFY(bench.publish(request).published);
        QVERIFY(QFileInfo::exists(bench.target + u"/menu.exe"_s));
        request.systems = DiscSystems(TargetSystem::Linux);
        QVERIFY(bench.publish(request).published);
        QVERIFY(!QFileInfo::exists(bench.target + u"/menu.exe"_s));
        QVERIFY(!QFileInfo::exists(bench.target + u"/discmenu-runtime/windows"_s));
        QVERIFY(QFileInfo::exists(bench.target + u"/discmenu-runtime/menu"_s));
    }

    // menu.exe named by the variable, installed beside the runtime, or
    // nowhere; when it is found the disc serves both systems by default.
    void findsTheWindowsMenu_data() {
        // place is relative to the bench root; an empty place means no menu.exe is written. The
        // "installed" path sits in usr/lib/discmenu/windows, next to the runtime that this test
        // moves into usr/lib/discmenu.
        QTest::addColumn<QString>("place");
        QTest::newRow("named by the variable") << u"anywhere/menu.exe"_s;
        QTest::newRow("installed") << u"usr/lib/discmenu/windows/menu.exe"_s;
        QTest::newRow("nowhere") << u""_s;
    }
    void findsTheWindowsMenu() {
        QFETCH(QString, place);
        Workbench bench;
        // The editor folder root/usr/bin is never created. Moving the runtime to
        // usr/lib/discmenu/runtime is what lets findRuntimes report nothing missing for Linux.
        const QString editor = bench.root.filePath(u"usr/bin"_s);
        QVERIFY(QDir().mkpath(bench.root.filePath(u"usr/lib/discmenu"_s)));
        QVERIFY(QDir().rename(bench.runtime, bench.root.filePath(u"usr/lib/discmenu/runtime"_s)));
        // For the "nowhere" row, menu is an empty string, which also equals find's result after
        // value_or(QString()).
        const QString menu = place.isEmpty() ? QString() : bench.root.filePath(place);
        if (!menu.isEmpty()) {
            QDir().mkpath(QFileInfo(menu).path());
            EditorFixture::writeFile(menu, "MZ");
        }
        // Only the "anywhere" path is outside every searched folder, so only that row sets the
        // variable; cleanup clears it again.
        if (place.startsWith(u"anywhere"))
            qputenv(windowsruntime::variable, menu.toLocal8Bit());

        QCOMPARE(windowsruntime::find(editor).value_or(QString()), menu);
        PublishRequest request = bench.request();
        // A nullopt result means nothing asked for is missing. findRuntimes also fills in the
        // systems and the Windows runtime: both systems with menu.exe when it is found, Linux
        // alone and an empty path when it is not.
        QCOMPARE(findRuntimes(request, editor, UiTexts(u"EN")), std::nullopt);
        const DiscSystems expected =
            menu.isEmpty() ? DiscSystems(TargetSystem::Linux) : DiscSystems::both();
        QCOMPARE(request.systems, expected);
        QCOMPARE(request.windowsRuntime, menu);
        // With no systems given, servedSystems must reach the same default from the project and
        // the editor folder.
        QCOMPARE(servedSystems(std::nullopt, bench.project, editor), expected);
    }

    // A system asked for whose runtime is missing: said, with where it was
    // looked for. Only an editor of the build tree looks in the build tree.
    void aMissingRuntimeSaysWhereItLooked_data() {
        QTest::addColumn<QString>("systems");
        QTest::addColumn<QString>("said");
        QTest::newRow("Windows") << u"windows"_s << u"The menu for Windows (menu.exe)"_s;
        QTest::newRow("Linux") << u"linux"_s << u"The menu runtime"_s;
    }
    void aMissingRuntimeSaysWhereItLooked() {
        QFETCH(QString, systems);
        QFETCH(QString, said);
        Workbench bench;
        // Nothing is installed around root/usr/bin, so the asked-for runtime is missing. The
        // message must start with the row's text and contain the bench root in native separators.
        const QString editor = bench.root.filePath(u"usr/bin"_s);
        PublishRequest request = bench.request();
        request.systems = parseDiscSystems(systems);
        const std::optional<QString> missing = findRuntimes(request, editor, UiTexts(u"EN"));
        QVERIFY(missing);
        QVERIFY2(missing->startsWith(said), qPrintable(*missing));
        QVERIFY2(missing->contains(QDir::toNativeSeparators(bench.root.path())),
                 qPrintable(*missing));
        // An editor in the test binary's own folder must get exactly one more place to look than
        // an editor elsewhere.
        const qsizetype places = windowsruntime::candidates(editor, {}).size();
        QCOMPARE(windowsruntime::candidates(QCoreApplication::applicationDirPath(), {}).size(),
                 places + 1);
    }

    void systemsOnTheCommandLine() {
        // Program name, --publish with project "p" and target "t", then --systems, whose value is
        // appended per case.
        const QStringList publish{u"menusmith"_s, u"--publish"_s, u"p"_s, u"t"_s, u"--systems"_s};
        // The names are matched regardless of case and order, so "windows,LINUX" gives both
        // systems. An unknown name such as "amiga" ends parsing with exit code 2.
        const EditorCommandLine both =
            parseEditorCommandLine(publish + QStringList{u"windows,LINUX"_s}, {});
        QCOMPARE(both.publishRequest.systems, DiscSystems::both());
        QCOMPARE(parseEditorCommandLine(publish + QStringList{u"amiga"_s}, {}).exitCode, 2);
    }

    // The Project menu's item with menu.exe installed beside the editor.
    void projectMenuPreparesADiscForBoth() {
        EditorFixture f(u"EN"_s);
        Workbench bench;
        // The Linux runtime is moved into the fixture's root, and menu.exe is written under
        // lib/discmenu/windows there, giving the layout the editor searches.
        QVERIFY(QDir().rename(bench.runtime, f.root.filePath(u"runtime"_s)));
        const QString installed = f.root.filePath(u"lib/discmenu/windows/menu.exe"_s);
        QVERIFY(QDir().mkpath(QFileInfo(installed).path()));
        EditorFixture::writeFile(installed, "MZ installed");
        QVERIFY(f.window->openProjectFile(bench.project + u"/config.ini"_s));
        // Prompts are scripted in the order they are asked: the message box from saving, then the
        // target's config.ini from Prepare Disc, then the "The disc is ready" box.
        f.prompts.expectMessageBox(Prompts::Answer::Ok);
        f.window->saveProject();
        f.prompts.expectSaveFile(bench.target + u"/config.ini"_s)
            .expectMessageBox(Prompts::Answer::Ok, u"The disc is ready"_s);
        f.window->findChild<QAction*>(u"PrepareDisc"_s)->trigger();
        QVERIFY(f.window->publishWindow());
        // Publishing finishes later, in the publish window, so the test waits for done for up to
        // 60 seconds before checking the disc.
        QSignalSpy done(f.window->publishWindow(), &PublishWindow::done);
        QVERIFY(done.wait(60000));
        // The disc's menu.exe must be the copy installed beside the editor, not a bench file.
        QCOMPARE(bench.disc(u"menu.exe"_s), "MZ installed");
        QVERIFY(QFileInfo::exists(bench.target + u"/discmenu-runtime/menu"_s));
    }
};

QTEST_MAIN(TestPublishSystems)
#include "test_publish_systems.moc"
