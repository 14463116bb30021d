// Publish in a temporary folder: a small project and a stand-in runtime made
// into a disc folder, what it refuses before copying anything, the image
// through a recording writer, the command line and the Project menu item.
#include "discfiles.h"
#include "editorcommandline.h"
#include "editorfixture.h"
#include "publishbench.h"
#include "publisher.h"
#include "publishwindow.h"
#include "runtimelocation.h"
#include "stalefiles.h"
#include "uitexts.h"

#include <disccheck.h>

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTimer>

using namespace Qt::StringLiterals;

class TestPublish : public QObject {
    Q_OBJECT

private slots:
    // Publishes the Workbench project and checks the disc folder: the project's files unchanged,
    // the runtime under discmenu-runtime, the launchers, autorun.inf built from the title and
    // icon, and a volume icon made from the project's icon.
    void makesTheProjectADisc() {
        Workbench bench;
        // The author's own read-me: FAT would take ours for it.
        EditorFixture::writeFile(bench.project + u"/readme.TXT"_s, "the author's");
        const PublishResult result = bench.publish(bench.request());
        QVERIFY2(result.published, qPrintable(result.message));
        QCOMPARE(bench.disc(u"config.ini"_s), kConfig);
        QCOMPARE(bench.disc(u"docs/guide.txt"_s), "read me");
        QCOMPARE(bench.disc(u"discmenu-runtime/lib/libQt6Core.so.6"_s), "ELF");
        QVERIFY(bench.disc(u"menu.sh"_s).contains("--library-path"));
        QVERIFY(bench.disc(u"autorun.sh"_s).contains("sh \"$(dirname -- \"$0\")/menu.sh\""));
        QCOMPARE(bench.disc(u".autorun"_s), bench.disc(u"autorun.sh"_s));
        // autorun.inf uses CRLF lines and keeps the icon path with its backslash, as config.ini
        // has it.
        QCOMPARE(bench.disc(u"autorun.inf"_s),
                 "[autorun]\r\nlabel=Disc \x96 one\r\nicon=Pictures\\Icon.bmp\r\n");
        QVERIFY(bench.disc(u"LEGGIMI.txt"_s).contains("sh menu.sh"));
        QVERIFY(!bench.disc(u"LEGGIMI.txt"_s).contains('@'));
        QCOMPARE(bench.disc(u"readme.TXT"_s), "the author's");
        QVERIFY(!QFileInfo::exists(bench.target + u"/README.txt"_s));
        QVERIFY(bench.progress.contains(
            u"README.txt is in the project already: the author's own stays."_s));
        // The first pixel being red shows the volume icon was converted from the 16×16 red
        // icon.bmp the Workbench wrote.
        QCOMPARE(QImage(bench.target + u"/.VolumeIcon.png"_s).pixelColor(0, 0), QColor(Qt::red));
        QVERIFY(bench.progress.contains(u"Copying the menu runtime: 100%"_s));
    }

    // Each row breaks one thing and names a phrase the refusal must contain. change selects the
    // alteration: inside, runtime, iso, other, or none.
    void refusesBeforeCopying_data() {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("said");
        // An empty config makes the test delete the config.ini that the Workbench wrote.
        QTest::newRow("no config.ini") << QByteArray() << u""_s << u"no config.ini"_s;
        QTest::newRow("disc inside the project") << kConfig << u"inside"_s << u"can neither lie"_s;
        QTest::newRow("no runtime") << kConfig << u"runtime"_s << u"runtime was not found"_s;
        // An image is asked for with the default writer. The refusal is expected to name the
        // xorriso package.
        QTest::newRow("image without xorriso") << kConfig << u"iso"_s << u"package \"xorriso\""_s;
        QTest::newRow("errors of the check") << kBroken << u""_s << u"check found errors"_s;
        // The target already holds an upper-case CONFIG.INI with another title, and Publish still
        // refuses.
        QTest::newRow("another config.ini") << kConfig << u"other"_s << u"another config.ini"_s;
    }
    void refusesBeforeCopying() {
        QFETCH(QByteArray, config);
        QFETCH(QString, change);
        QFETCH(QString, said);
        Workbench bench(config);
        if (config.isEmpty())
            QFile::remove(bench.project + u"/config.ini"_s);
        PublishRequest request = bench.request();
        if (change == u"inside")
            request.targetFolder = bench.project + u"/disc"_s;
        if (change == u"runtime")
            request.runtimeFolder = bench.root.filePath(u"nowhere"_s);
        if (change == u"iso")
            request.isoFile = bench.root.filePath(u"disc.iso"_s);
        if (change == u"other") {
            QDir().mkpath(bench.target);
            EditorFixture::writeFile(bench.target + u"/CONFIG.INI"_s, "[TITL]Another disc\r\n");
        }
        const PublishResult result = bench.publish(request);
        QVERIFY(!result.published);
        QVERIFY2(result.message.contains(said), qPrintable(result.message));
        // Neither the runtime nor menu.sh may exist in the target, which shows each refusal comes
        // before any copying.
        QVERIFY(!QFileInfo::exists(request.targetFolder + u"/discmenu-runtime"_s));
        QVERIFY(!QFileInfo::exists(request.targetFolder + u"/menu.sh"_s));
    }

    // --force: errors of the check and another config.ini do not stop it.
    void consentPublishesAnyway() {
        // kBroken names a missing picture, so the check finds errors. The config.ini of another
        // disc in the target would also refuse without consent.
        Workbench bench(kBroken);
        QDir().mkpath(bench.target);
        EditorFixture::writeFile(bench.target + u"/config.ini"_s, "[TITL]Another disc\r\n");
        PublishRequest request = bench.request();
        // Both consent flags are set, as commandLine shows --force does.
        request.ignoreCheckErrors = request.replaceConfig = true;
        const PublishResult result = bench.publish(request);
        QVERIFY2(result.published, qPrintable(result.message));
        QCOMPARE(bench.disc(u"config.ini"_s), kBroken);
        // The missing picture's finding is still returned with a successful result.
        QCOMPARE(result.findings.first().code, u"missing-file"_s);
        // kBroken has no [ICON], so no volume icon is written.
        QVERIFY(!QFileInfo::exists(bench.target + u"/.VolumeIcon.png"_s));
    }

    // Publishing again removes what the project dropped since, and only what
    // Publish wrote; the disc check counts Publish's own files as the disc's.
    void republishRemovesWhatTheProjectDropped() {
        Workbench bench;
        QDir().mkpath(bench.target);
        // mine.txt is the author's file, not one Publish wrote, so later Publishes must keep it.
        EditorFixture::writeFile(bench.target + u"/mine.txt"_s, "the author's");
        QVERIFY(bench.publish(bench.request()).published);
        // Once guide.txt is gone from the project, the second Publish must remove docs from the
        // disc, folder included.
        QVERIFY(QFile::remove(bench.project + u"/docs/guide.txt"_s));
        QVERIFY(bench.publish(bench.request()).published);
        QVERIFY(!QFileInfo::exists(bench.target + u"/docs"_s));
        QCOMPARE(bench.disc(u"mine.txt"_s), "the author's");
        // The exact substring pins the manifest's layout: a "[project]" line after a newline,
        // followed by config.ini.
        QVERIFY(bench.disc(u"discmenu-manifest.txt"_s).contains("\n[project]\nconfig.ini\n"));

        DiscCheckOptions options;
        // With listUnnamedFiles set, checkDisc reports files that config.ini does not name. Only
        // mine.txt may appear, so launchers, runtime and manifest count as the disc's own.
        options.listUnnamedFiles = true;
        QStringList unnamed;
        for (const Finding& finding : checkDisc(bench.target, options)) {
            if (finding.code == u"unnamed-file")
                unnamed.append(finding.path);
        }
        QCOMPARE(unnamed, QStringList{u"mine.txt"_s});
    }

    // Stopped between two files or within a large one: the disc keeps what
    // was copied whole and the earlier Publish's list, and nothing is removed.
    void stopKeepsTheCopiedFilesAndTheEarlierList_data() {
        QTest::addColumn<bool>("large");
        QTest::newRow("between files") << false;
        QTest::newRow("within a large file") << true;
    }
    void stopKeepsTheCopiedFilesAndTheEarlierList() {
        QFETCH(bool, large);
        Workbench bench;
        // The first Publish leaves a manifest to compare against. Afterwards guide.txt is dropped
        // and four new files are added.
        QVERIFY(bench.publish(bench.request()).published);
        const QByteArray earlierList = bench.disc(u"discmenu-manifest.txt"_s);
        QVERIFY(QFile::remove(bench.project + u"/docs/guide.txt"_s));
        const QStringList added{u"a.txt"_s, u"b.txt"_s, u"c.txt"_s, u"d.txt"_s};
        QVERIFY(QDir().mkpath(bench.project + u"/more"_s));
        for (const QString& name : added)
            EditorFixture::writeFile(bench.project + u"/more/"_s + name, "new");
        if (large)
            EditorFixture::writeFile(bench.project + u"/big.bin"_s, QByteArray(3 << 20, 'b'));
        const auto arrived = [&] {
            int count = 0;
            for (const QString& name : added)
                count += QFileInfo::exists(bench.target + u"/more/"_s + name);
            return count;
        };
        // The stand-in for the Stop button: after two new files, or as soon
        // as the large file has begun.
        const StopAsked stop = [&] {
            // In the large row it turns true as soon as big.bin exists, that is, once its copy has
            // begun.
            return large ? QFileInfo::exists(bench.target + u"/big.bin"_s) : arrived() == 2;
        };
        const PublishResult result = publishDisc(
            bench.request(), UiTexts(u"EN"), [](const QString&) {}, {}, stop);
        QVERIFY(result.stopped);
        QVERIFY(!result.published);
        QVERIFY2(result.message.contains(u"stopped"), qPrintable(result.message));
        // The manifest is unchanged and docs/guide.txt is still on the disc, so a stopped Publish
        // removes nothing stale.
        QCOMPARE(bench.disc(u"discmenu-manifest.txt"_s), earlierList);
        QCOMPARE(bench.disc(u"docs/guide.txt"_s), "read me");
        QVERIFY(QFileInfo::exists(bench.target + u"/discmenu-runtime/menu"_s));
        // A partly copied big.bin is not left behind. Between files, exactly the two whole files
        // remain.
        if (large)
            QVERIFY(!QFileInfo::exists(bench.target + u"/big.bin"_s));
        else
            QCOMPARE(arrived(), 2);
    }

    // The editor's window runs the Publish on a thread of its own: the
    // window's events go on meanwhile, the lines come as they are said, and
    // Stop reaches the Publish.
    void theWindowStaysResponsiveAndStops() {
        const UiTexts texts(u"EN");
        QSemaphore windowWasServed;
        PublishWindow window(texts, [&](const ProgressLine& progress, const StopAsked& stop) {
            progress(u"Copying the project: 10%"_s);
            PublishResult result;
            // Goes on only once the window's thread has handled an event.
            if (!windowWasServed.tryAcquire(1, 60000)) {
                result.message = u"the window's thread was blocked"_s;
                return result;
            }
            // Spins until clicking Stop makes stop() return true.
            while (!stop())
                QThread::yieldCurrentThread();
            result.stopped = true;
            result.message = u"stopped"_s;
            return result;
        });
        window.show();
        QSignalSpy done(&window, &PublishWindow::done);
        window.start();
        // The release is queued and runs the next time the window thread handles events, which
        // happens inside the QTRY_COMPARE below.
        QTimer::singleShot(0, &window, [&] { windowWasServed.release(); });
        auto* lines = window.findChild<QPlainTextEdit*>(u"TextProgress"_s);
        // QTRY_COMPARE handles events while it waits, so the line sent from the Publish thread can
        // arrive.
        QTRY_COMPARE(lines->toPlainText(), u"Copying the project: 10%"_s);
        auto* button = window.findChild<QPushButton*>(u"CommandStop"_s);
        QCOMPARE(button->text(), u"Stop"_s);
        button->click();
        QVERIFY(done.wait(60000));
        QCOMPARE(window.result().message, u"stopped"_s);
        // The result's message is appended after the progress lines, and the button turns into
        // Close.
        QCOMPARE(lines->toPlainText(), u"Copying the project: 10%\nstopped"_s);
        QCOMPARE(button->text(), u"Close"_s);
    }

    // A manifest edited to reach outside the disc removes nothing there.
    void staleFilesStayInsideTheDisc() {
        QTemporaryDir root;
        const QString disc = root.filePath(u"disc"_s);
        QDir().mkpath(disc);
        EditorFixture::writeFile(root.filePath(u"outside.txt"_s), "x");
        EditorFixture::writeFile(disc + u"/old.txt"_s, "x");
        PublishManifest previous;
        // The manifest names a relative path out of the disc, an absolute path outside it, and
        // old.txt. Only old.txt is removed and returned.
        previous.project = {u"../outside.txt"_s, root.filePath(u"outside.txt"_s), u"old.txt"_s};
        QCOMPARE(removeStaleFiles(disc, previous, {}), QStringList{u"old.txt"_s});
        QVERIFY(QFileInfo::exists(root.filePath(u"outside.txt"_s)));
    }

    // autorun.inf never names a file of the author's machine.
    void iconOffTheDiscIsLeftOut() {
        // The icon becomes an absolute path off the disc, so the check reports errors and
        // ignoreCheckErrors is needed. autorun.inf then has no icon line.
        Workbench bench(QByteArray(kConfig).replace("Pictures\\Icon.bmp", "/usr/share/x.bmp"));
        PublishRequest request = bench.request();
        request.ignoreCheckErrors = true;
        QVERIFY(bench.publish(request).published);
        QCOMPARE(bench.disc(u"autorun.inf"_s), "[autorun]\r\nlabel=Disc \x96 one\r\n");
    }

    void writesTheImageOfTheDisc() {
        Workbench bench;
        PublishRequest request = bench.request();
        request.isoFile = bench.root.filePath(u"disc.iso"_s);
        QStringList arguments;
        // The recording writer keeps the arguments and returns an empty optional, which lets the
        // Publish finish as published.
        const PublishResult result = bench.publish(request, [&](const QStringList& given) {
            arguments = given;
            return std::optional<QString>();
        });
        QVERIFY2(result.published, qPrintable(result.message));
        // DISC_ONE is the volume name derived from the title. In the volumeName example, runs of
        // spaces and punctuation become one underscore, leading spaces go, and the result stops at
        // 32 characters, after "AND".
        QCOMPARE(arguments, xorrisoArguments(bench.target, request.isoFile, u"DISC_ONE"_s));
        QCOMPARE(discfiles::volumeName(u"  Demo disc – programs, documents and links!"_s),
                 u"DEMO_DISC_PROGRAMS_DOCUMENTS_AND"_s);
    }

    // Installed below the prefix's library folder, or gathered in the build tree.
    void findsTheRuntimeBesideTheEditor_data() {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("place");
        // From usr/bin the installed runtime sits at ../lib/discmenu/runtime. From build/menusmith
        // the build tree's runtime sits beside it. In the nowhere row nothing is moved.
        QTest::newRow("installed") << u"usr/bin"_s << u"usr/lib/discmenu/runtime"_s;
        QTest::newRow("build tree") << u"build/menusmith"_s << u"build/runtime"_s;
        QTest::newRow("nowhere") << u"usr/bin"_s << u""_s;
    }
    void findsTheRuntimeBesideTheEditor() {
        QFETCH(QString, editor);
        QFETCH(QString, place);
        Workbench bench;
        const QString runtime = bench.root.filePath(place);
        if (!place.isEmpty()) {
            QVERIFY(QDir().mkpath(QFileInfo(runtime).absolutePath()));
            // The runtime is moved into place. In the nowhere row it stays at root/runtime, which
            // is not found from usr/bin.
            QVERIFY(QDir().rename(bench.runtime, runtime));
        }
        const QString editorFolder = bench.root.filePath(editor);
        // value_or turns "not found" into an empty string, matching the nowhere row.
        QCOMPARE(findRuntime(editorFolder).value_or(QString()),
                 place.isEmpty() ? QString() : runtime);
        // Where the message says it looked.
        QVERIFY(runtimeCandidates(editorFolder)
                    .contains(QDir::cleanPath(editorFolder + u"/../lib/discmenu/runtime"_s)));
    }

    // Publishing with two folders exits with 0. --force sets both consent flags and --iso names
    // the image. One folder alone, or --force without --publish, exits with 2.
    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("force");
        QTest::addColumn<QString>("iso");
        QTest::newRow("plain") << QStringList{u"--publish"_s, u"p"_s, u"t"_s} << 0 << false
                               << u""_s;
        QTest::newRow("forced, with an image")
            << QStringList{u"--publish"_s, u"p"_s, u"t"_s, u"--force"_s, u"--iso"_s, u"d.iso"_s}
            << 0 << true << u"d.iso"_s;
        QTest::newRow("one folder") << QStringList{u"--publish"_s, u"p"_s} << 2 << false << u""_s;
        QTest::newRow("--force alone") << QStringList{u"--force"_s} << 2 << false << u""_s;
    }
    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(bool, force);
        QFETCH(QString, iso);
        const EditorCommandLine line =
            parseEditorCommandLine(QStringList{u"menusmith"_s} + arguments, {});
        QCOMPARE(line.exitCode, exitCode);
        QCOMPARE(line.publish, exitCode == 0);
        if (!line.publish)
            return;
        // Relative folders are made absolute against the current directory.
        QCOMPARE(line.publishRequest.projectFolder, QFileInfo(u"p"_s).absoluteFilePath());
        QCOMPARE(line.publishRequest.targetFolder, QFileInfo(u"t"_s).absoluteFilePath());
        QCOMPARE(line.publishRequest.ignoreCheckErrors, force);
        QCOMPARE(line.publishRequest.replaceConfig, force);
        QCOMPARE(QFileInfo(line.publishRequest.isoFile).fileName(), iso);
    }

    // The Project menu's item: the saved project, a disc folder chosen through
    // the save dialog, the runtime found beside the editor's folder.
    void projectMenuPreparesTheDisc() {
        EditorFixture f(u"EN"_s);
        Workbench bench;
        // The runtime moves to the fixture's root, where the menu item is to find it beside the
        // editor's folder.
        QVERIFY(QDir().rename(bench.runtime, f.root.filePath(u"runtime"_s)));
        QVERIFY(f.window->openProjectFile(bench.project + u"/config.ini"_s));
        // Saving asks a question first, answered Ok, so the disc starts from a saved project.
        f.prompts.expectMessageBox(Prompts::Answer::Ok);
        f.window->saveProject();
        auto* item = f.window->findChild<QAction*>(u"PrepareDisc"_s);
        QCOMPARE(item->text(), u"Prepare disc…"_s);

        auto* title = f.child<QLineEdit>(u"Text1"_s);
        const QString savedTitle = title->text();
        title->setText(u"Changed title"_s);
        // An unsaved title makes Prepare disc ask to save first. Answering No stops it, so no disc
        // folder is created.
        f.prompts.expectMessageBox(Prompts::Answer::No, u"Save first?"_s);
        item->trigger();
        QVERIFY(!QFileInfo::exists(bench.target));

        title->setText(savedTitle);
        // With the title back as saved, the dialog picks target/config.ini, making target the disc
        // folder. The last message box reports the disc as ready.
        f.prompts.expectSaveFile(bench.target + u"/config.ini"_s)
            .expectMessageBox(Prompts::Answer::Ok, u"The disc is ready"_s);
        item->trigger();
        QVERIFY(f.window->publishWindow());
        QSignalSpy done(f.window->publishWindow(), &PublishWindow::done);
        // The Publish runs on its own thread, and done marks its end. Only after it are the disc's
        // files compared.
        QVERIFY(done.wait(60000));
        QCOMPARE(bench.disc(u"config.ini"_s),
                 EditorFixture::readFile(bench.project + u"/config.ini"_s));
        QVERIFY(QFileInfo::exists(bench.target + u"/discmenu-runtime/menu"_s));
    }
};

QTEST_MAIN(TestPublish)
#include "test_publish.moc"
