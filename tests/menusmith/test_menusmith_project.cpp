// The project without its window: what counts as a change, what a save
// makes of the empty settings, and what each operation says it changed.
#include "project.h"

#include <configvalues.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A file with a title, every other general setting "NO", two applications, no category lines and
// no layout block.
const QByteArray kFile = "[TITL]Disc\r\n[ICON]NO\r\n[IC1a]NO\r\n[IC1b]NO\r\n[IC2a]NO\r\n"
                         "[IC2b]NO\r\n[INTR]NO\r\n[ABOU]NO\r\n[NOME]One\r\n[NOME]Two\r\n";

// Works on a copy, so the record passed in keeps its name.
AppEntry renamed(AppEntry record, const QString& name) {
    record.name = name;
    return record;
}

} // namespace

class TestProject : public QObject {
    Q_OBJECT

private slots:
    // Modified means the bytes a save would write differ from the file opened, not that an edit
    // was made.
    void modifiedComparesWhatWouldBeWritten() {
        QTemporaryDir dir;
        Project project;
        project.open(dir.filePath(u"config.ini"_s), projectFromBytes(kFile));
        QCOMPARE(project.folder(), dir.path() + u'/');
        QVERIFY(!project.isModified());
        QSignalSpy modified(&project, &Project::modifiedChanged);

        project.setSetting(ConfigTag::Title, u"Other"_s);
        QVERIFY(project.isModified());
        project.setSetting(ConfigTag::Title, u"Disc"_s);
        QVERIFY(!project.isModified());
        // Two changes of state: modified after "Other", unmodified again after "Disc".
        QCOMPARE(modified.count(), 2);
        // Empty is written as "NO", the same as the file already says.
        project.setSetting(ConfigTag::AboutText, QString());
        QVERIFY(!project.isModified());
        // With categories off no category is written.
        AppEntry first = project.records().first();
        first.category = u"Giochi"_s;
        // The category is stored but not written while categories are off, so the file content is
        // unchanged.
        project.setRecord(0, first);
        QVERIFY(!project.isModified());
        project.setCategoriesEnabled(true);
        QVERIFY(project.isModified());
    }

    void aSaveWritesNoForTheEmptySettingsAndKeepsThemEmpty() {
        QTemporaryDir dir;
        Project project;
        project.open(dir.filePath(u"missing/config.ini"_s), projectFromBytes(kFile));
        project.setSetting(ConfigTag::Title, u"New"_s);
        project.setSetting(ConfigTag::IntroText, QString());
        // The folder does not exist, so the save fails and the project stays modified with its
        // settings as edited.
        QVERIFY(!project.save().ok);
        QCOMPARE(project.setting(ConfigTag::IntroText), QString());
        QVERIFY(project.isModified());

        project.setFile(dir.filePath(u"config.ini"_s));
        QSignalSpy settings(&project, &Project::settingChanged);
        // The spy on settingChanged shows the save does not turn the empty settings into "NO" in
        // the model.
        QVERIFY(project.save().ok);
        // Empty in the editor, "NO" in the file.
        QCOMPARE(project.setting(ConfigTag::IntroText), QString());
        QCOMPARE(settings.count(), 0);
        QVERIFY(!project.isModified());
        QFile file(project.file());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        QVERIFY(saved.contains("[TITL]New\r\n"));
        QVERIFY(saved.contains("[INTR]NO\r\n"));
    }

    void recordOperationsSayWhereTheyChanged() {
        Project project;
        // Loads the parsed content with "NO" as the layout text, without opening any file.
        project.setContent(projectFromBytes(kFile).config, configvalue::unset);
        QSignalSpy inserted(&project, &Project::recordInserted);
        QSignalSpy moved(&project, &Project::recordMoved);
        QSignalSpy removed(&project, &Project::recordRemoved);
        QSignalSpy changed(&project, &Project::recordChanged);
        const AppEntry one = project.records().at(0);
        // Starting from One, Two: inserting gives One, Middle, Two; moving 1 to 0 gives Middle,
        // One, Two; setting 2 gives Middle, One, Last; removing 1 leaves Middle, Last.
        project.insertRecord(1, renamed(one, u"Middle"_s));
        project.moveRecord(1, 0);
        project.setRecord(2, renamed(one, u"Last"_s));
        project.removeRecord(1);
        QCOMPARE(project.records(),
                 (QList<AppEntry>{renamed(one, u"Middle"_s), renamed(one, u"Last"_s)}));
        // Each signal carries the indices the operation was given.
        QCOMPARE(inserted.first(), QVariantList{1});
        QCOMPARE(moved.first(), (QVariantList{1, 0}));
        QCOMPARE(changed.first(), QVariantList{2});
        QCOMPARE(removed.first(), QVariantList{1});
    }

    void categoryOperations() {
        Project project;
        QSignalSpy changed(&project, &Project::categoriesChanged);
        QSignalSpy moved(&project, &Project::categoryMoved);
        project.addCategory(u"Giochi"_s);
        project.addCategory(u"Utility"_s);
        // Giochi becomes Games, then moving 1 to 0 gives Utility, Games, and removing 0 leaves
        // Games.
        project.renameCategory(0, u"Games"_s);
        project.moveCategory(1, 0);
        QCOMPARE(project.categories(), (QStringList{u"Utility"_s, u"Games"_s}));
        project.removeCategory(0);
        QCOMPARE(project.categories(), QStringList{u"Games"_s});
        // The five operations give four categoriesChanged signals, and the move's indices arrive
        // through categoryMoved.
        QCOMPARE(changed.count(), 4);
        QCOMPARE(moved.first(), (QVariantList{1, 0}));
    }
};

QTEST_MAIN(TestProject)
#include "test_menusmith_project.moc"
