// Save As to another folder, with the files the project names there, and the
// File menu's recent projects.
#include "editorfixture.h"

#include "recentprojects.h"

#include <QAction>
#include <QMenu>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

// Builds a disc folder whose config.ini names pictures\icon.bmp with a backslash and CRLF lines,
// writes that picture, and opens the project through the fixture's dialog, so each test starts
// with one project naming one other file.
void openProject(EditorFixture& f) {
    QDir(f.discFolder()).mkpath(u"pictures"_s);
    EditorFixture::writeFile(f.discFile(u"pictures/icon.bmp"_s), "icon");
    EditorFixture::writeFile(f.discFile(u"config.ini"_s),
                             "[TITL]Disc\r\n[ICON]pictures\\icon.bmp\r\n");
    f.openThroughDialog(f.discFile(u"config.ini"_s));
}

} // namespace

class TestSaveAs : public QObject {
    Q_OBJECT

private slots:
    // One row per answer to the question about copying the named files. Yes copies the picture and
    // moves the project, No moves config.ini alone, and Cancel leaves the window on the old
    // folder.
    void saveAsTakesTheNamedFilesAlong_data() {
        QTest::addColumn<Prompts::Answer>("answer"); // to copying the named files
        QTest::addColumn<bool>("copied");
        QTest::addColumn<bool>("moved"); // the project lives in the new folder
        QTest::newRow("Yes copies them") << Prompts::Answer::Yes << true << true;
        QTest::newRow("No saves config.ini alone") << Prompts::Answer::No << false << true;
        QTest::newRow("Cancel saves nothing") << Prompts::Answer::Cancel << false << false;
    }
    void saveAsTakesTheNamedFilesAlong() {
        QFETCH(Prompts::Answer, answer);
        QFETCH(bool, copied);
        QFETCH(bool, moved);
        EditorFixture f(u"EN"_s);
        openProject(f);
        // Changing the title leaves the project unsaved. A saved copy can then be told by
        // "[TITL]Copy", and the window's modified mark shows whether a save happened.
        f.window->history().setSetting(ConfigTag::Title, u"Copy"_s);
        const QString target = f.root.path() + u"/copy/"_s;
        QVERIFY(QDir().mkpath(target));
        f.prompts.expectSaveFile(target + u"config.ini"_s)
            .expectMessageBox(answer, QDir::toNativeSeparators(u"pictures/icon.bmp"_s));
        f.window->saveProjectAs();

        QCOMPARE(QFileInfo::exists(target + u"pictures/icon.bmp"_s), copied);
        QCOMPARE(EditorFixture::readFile(target + u"config.ini"_s).contains("[TITL]Copy"), moved);
        // Worked case for Cancel: moved is false, so the folder stays discFolder(), the title
        // lacks "copy[*]" and the window stays modified.
        QCOMPARE(f.window->project().folder(), moved ? target : f.discFolder());
        QCOMPARE(f.window->windowTitle().startsWith(u"copy[*]"_s), moved);
        QCOMPARE(f.window->isWindowModified(), !moved);
        // The old project is left as it was.
        QVERIFY(EditorFixture::readFile(f.discFile(u"config.ini"_s)).contains("[TITL]Disc"));
    }

    void recentProjectsAreOfferedAndOpened() {
        QTemporaryDir settingsFolder;
        // The recent list lives in an INI file inside a temporary folder, so the user's own
        // settings are neither read nor written.
        QSettings settings(settingsFolder.filePath(u"menusmith.ini"_s), QSettings::IniFormat);
        RecentProjects recent(settings);
        EditorFixture f;
        f.window->setRecentProjects(&recent);
        openProject(f);
        // newProject asks where to save. Answering bin/config.ini makes it the newest entry,
        // listed before the disc project opened earlier.
        f.prompts.expectSaveFile(f.root.path() + u"/bin/config.ini"_s);
        f.window->newProject();
        QCOMPARE(recent.projects(),
                 (QStringList{f.root.path() + u"/bin/config.ini"_s, f.discFile(u"config.ini"_s)}));

        auto* menu = f.window->findChild<QMenu*>(u"mnuRecent"_s);
        // The menu is filled only when aboutToShow is emitted, so its actions are read after it.
        // Item 1 is the older disc project.
        emit menu->aboutToShow();
        const QList<QAction*> items = menu->actions();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(1)->text(), QDir::toNativeSeparators(f.discFile(u"config.ini"_s)));
        // Unsaved changes first get their question.
        f.window->history().setSetting(ConfigTag::Title, u"Changed"_s);
        // The default fixture asks its question in Italian. Discard drops the changed title, and
        // the reload then shows "Disc" from the file.
        f.prompts.expectMessageBox(Prompts::Answer::Discard, u"Salvare le modifiche?"_s);
        items.at(1)->trigger();
        QCOMPARE(f.window->project().file(), f.discFile(u"config.ini"_s));
        QCOMPARE(f.window->project().setting(ConfigTag::Title), u"Disc"_s);
    }
};

QTEST_MAIN(TestSaveAs)
#include "test_menusmith_saveas.moc"
