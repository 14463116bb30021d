// The rules of the record list: what the filter finds, the order by name,
// where a moved record lands, what a file becomes and which files a folder
// gives; and the copy of many outside files with one question.
#include "filerecords.h"
#include "projectimport.h"
#include "recordfilter.h"
#include "recordorder.h"
#include "scriptedprompts.h"

#include <uitexts.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Creates the parent folders first. On failure, QVERIFY returns only from this helper, but the
// test is still marked failed.
void writeFile(const QString& path, const QByteArray& bytes = "data") {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

// Builds records with only the name set, enough for orderByName.
QList<AppEntry> named(const QStringList& names) {
    QList<AppEntry> records;
    for (const QString& name : names) {
        AppEntry record;
        record.name = name;
        records.append(record);
    }
    return records;
}

} // namespace

class TestRecordListRules : public QObject {
    Q_OBJECT

private slots:
    void filterLooksAtNameDescriptionAndCommands_data();
    void filterLooksAtNameDescriptionAndCommands();
    void namesSortAsPeopleReadThem();
    void movedRecordLandsBeforeTheDropRow_data();
    void movedRecordLandsBeforeTheDropRow();
    void fileBecomesTheRecordThePickersGive_data();
    void fileBecomesTheRecordThePickersGive();
    void droppedFoldersGiveTheirFilesInOrder();
    void outsideFilesAreCopiedWithOneQuestion_data();
    void outsideFilesAreCopiedWithOneQuestion();
    void failedCopyIsToldOnceForTheWholeDrop();

private:
    // The English interface texts are passed to filesToImport, filesInFolder and ProjectImport.
    UiTexts m_texts{u"EN"};
};

void TestRecordListRules::filterLooksAtNameDescriptionAndCommands_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("matches");
    // A filter of blanks alone matches any record, and blanks around a filter are ignored, as the
    // setup.EXE row shows.
    QTest::newRow("empty") << u"  "_s << true;
    QTest::newRow("name, other case") << u"office"_s << true;
    QTest::newRow("description") << u"word processor"_s << true;
    QTest::newRow("install command, blanks around") << u" setup.EXE "_s << true;
    QTest::newRow("extra command") << u"manual.pdf"_s << true;
    QTest::newRow("command for one system") << u"office.sh"_s << true;
    // The search covers the name, description, install command, extra command and the Linux
    // command, ignoring case. The folder and the category are not searched.
    QTest::newRow("folder is no command") << u"suite\\"_s << false;
    QTest::newRow("category is not looked at") << u"Tools"_s << false;
    QTest::newRow("nowhere") << u"game"_s << false;
}

void TestRecordListRules::filterLooksAtNameDescriptionAndCommands() {
    QFETCH(QString, filter);
    QFETCH(bool, matches);
    AppEntry record;
    record.name = u"OpenOffice"_s;
    record.description = u"A word processor"_s;
    record.installCommand = u"setup.exe"_s;
    record.folder = u"suite\\"_s;
    record.extraCommand = u"[ASS]manual.pdf"_s;
    record.category = u"Tools"_s;
    record.installCommandLinux = u"office.sh"_s;
    QCOMPARE(recordMatches(record, filter), matches);
}

void TestRecordListRules::namesSortAsPeopleReadThem() {
    const QList<AppEntry> records =
        named({u"tool 10"_s, u"Beta"_s, u"Tool 2"_s, u"alpha"_s, u"Beta"_s, u"Tool 1"_s});
    // orderByName gives source indices in sorted order, ignoring case and comparing digits as
    // numbers: alpha(3), Beta(1), Beta(4), Tool 1(5), Tool 2(2), tool 10(0). "tool 10" after "Tool
    // 2" shows the numeric comparison.
    const QList<int> order = orderByName(records);
    // The two "Beta" keep their order: 1 before 4.
    QCOMPARE(order, (QList<int>{3, 1, 4, 5, 2, 0}));
}

void TestRecordListRules::movedRecordLandsBeforeTheDropRow_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("to");
    // moveTarget returns the index the record ends at. Moving up keeps before (3,1 gives 1).
    // Moving down gives before minus one, since the record leaves a gap first (1,4 gives 3; 0,5
    // gives 4). Before equal to from or to from plus one means no move, shown as -1.
    QTest::newRow("up") << 3 << 1 << 1;
    QTest::newRow("down") << 1 << 4 << 3;
    QTest::newRow("to the end") << 0 << 5 << 4;
    QTest::newRow("onto itself") << 2 << 2 << -1;
    QTest::newRow("just after itself") << 2 << 3 << -1;
}

void TestRecordListRules::movedRecordLandsBeforeTheDropRow() {
    QFETCH(int, from);
    QFETCH(int, before);
    QFETCH(int, to);
    QCOMPARE(moveTarget(from, before), to);
}

void TestRecordListRules::fileBecomesTheRecordThePickersGive_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("folder");
    // The name drops only the last suffix ("manual.v2.pdf" gives "manual.v2"). A name with a blank
    // is quoted in the command. The folder is relative to the project, with backslashes and a
    // trailing one, or "NO" at the project root.
    QTest::newRow("Windows installer in a subfolder")
        << u"setup/Office 2.1.exe"_s << QByteArray("MZ") << u"Office 2.1"_s
        << u"\"Office 2.1.exe\""_s << u"setup\\"_s;
    QTest::newRow("msi, upper case")
        << u"tools/GAME.MSI"_s << QByteArray("x") << u"GAME"_s << u"GAME.MSI"_s << u"tools\\"_s;
    QTest::newRow("script by its first line")
        << u"install"_s << QByteArray("#!/bin/sh\n") << u"install"_s << u"install"_s << u"NO"_s;
    QTest::newRow("archive in the project folder")
        << u"Drivers.ZIP"_s << QByteArray("PK") << u"Drivers"_s << u"[UNZIP] Drivers.ZIP"_s
        << u"NO"_s;
    QTest::newRow("document") << u"docs/manual.v2.pdf"_s << QByteArray("%PDF") << u"manual.v2"_s
                              << u"[ASS]manual.v2.pdf"_s << u"docs\\"_s;
}

void TestRecordListRules::fileBecomesTheRecordThePickersGive() {
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString project = dir.path() + u'/';
    writeFile(project + file, content);
    // The file is first classified by filesToImport, and its kind then decides the command
    // recordForFile builds.
    const QList<FileToImport> files = filesToImport({project + file}, m_texts);
    QCOMPARE(files.size(), 1);
    const AppEntry record = recordForFile(project, files.first().path, files.first().kind);
    QTEST(record.name, "name");
    QTEST(record.installCommand, "command");
    QTEST(record.folder, "folder");
    // As OK stores a record whose other fields were left empty.
    QCOMPARE(record.installCaption, u"NO"_s);
    // Fields the record does not fill are stored the same way: the extra command as "NO" and the
    // description left empty.
    QCOMPARE(record.extraCommand, u"NO"_s);
    QCOMPARE(record.description, QString());
}

void TestRecordListRules::droppedFoldersGiveTheirFilesInOrder() {
    QTemporaryDir dir;
    const QString root = dir.path() + u"/in/"_s;
    for (const QString& file :
         {u"Tools/b.exe"_s, u"Tools/A.zip"_s, u"Tools/sub/c.exe"_s, u"Tools/.hidden"_s,
          u"Tools/.git/d.exe"_s, u"Tools/CONFIG.INI"_s, u"single.pdf"_s})
        writeFile(root + file);
    // The dropped folder Tools holds two files at its top, one in sub, a hidden file, a file in
    // .git and CONFIG.INI. A single file and a missing path are dropped alongside it.
    const QList<FileToImport> files =
        filesToImport({root + u"Tools"_s, root + u"single.pdf"_s, root + u"missing"_s}, m_texts);
    QStringList seen;
    for (const FileToImport& file : files)
        seen.append(file.folder + u'|' + QFileInfo(file.path).fileName());
    // Hidden files and folders, CONFIG.INI and the missing path give nothing. A folder's top files
    // come in name order ignoring case, then its subfolders. folder is the path from the dropped
    // item's parent, so the single file gets an empty one.
    QCOMPARE(seen, (QStringList{u"Tools|A.zip"_s, u"Tools|b.exe"_s, u"Tools/sub|c.exe"_s,
                                u"|single.pdf"_s}));
    QCOMPARE(files.at(0).kind, ImportKind::Archive);
    QCOMPARE(files.at(1).kind, ImportKind::Program);
    QCOMPARE(files.at(3).kind, ImportKind::Document);
    // A folder imported as such: its files' folders are relative to it.
    QCOMPARE(filesInFolder(root + u"Tools"_s, m_texts).at(2).folder, u"sub"_s);
}

void TestRecordListRules::outsideFilesAreCopiedWithOneQuestion_data() {
    // subfolder is the answer to the one question: a name, an empty string for the project folder
    // itself, or nullopt for a cancelled question.
    QTest::addColumn<std::optional<QString>>("subfolder");
    QTest::addColumn<QStringList>("placed");
    // a.exe came with folder "Tools", so it lands under setups/Tools. in.exe is already inside
    // proj and stays where it is. b.exe lands directly in setups.
    QTest::newRow("into the subfolder, each in its folder")
        << std::optional<QString>(u"setups"_s)
        << QStringList{u"proj/setups/Tools/a.exe"_s, u"proj/in.exe"_s, u"proj/setups/b.exe"_s};
    QTest::newRow("into the project folder itself")
        << std::optional<QString>(u""_s)
        << QStringList{u"proj/Tools/a.exe"_s, u"proj/in.exe"_s, u"proj/b.exe"_s};
    QTest::newRow("cancelled: every file stays where it is")
        << std::optional<QString>()
        << QStringList{u"out/Tools/a.exe"_s, u"proj/in.exe"_s, u"out/b.exe"_s};
}

void TestRecordListRules::outsideFilesAreCopiedWithOneQuestion() {
    QFETCH(std::optional<QString>, subfolder);
    QFETCH(QStringList, placed);
    QTemporaryDir dir;
    const QString root = dir.path() + u'/';
    const QStringList sources{u"out/Tools/a.exe"_s, u"proj/in.exe"_s, u"out/b.exe"_s};
    for (const QString& file : sources)
        writeFile(root + file, file.toUtf8());
    ScriptedPrompts prompts;
    prompts.expectInputBox(subfolder);
    // bringInAll takes path and folder pairs and returns one resulting path for each, in the same
    // order.
    const QStringList result = ProjectImport(root + u"proj/"_s, m_texts, prompts)
                                   .bringInAll({{root + sources.at(0), u"Tools"_s},
                                                {root + sources.at(1), QString()},
                                                {root + sources.at(2), QString()}},
                                               ImportKind::Program);
    QCOMPARE(prompts.asked().size(), 1);
    // The question counts only the two files outside the project. It proposes "programs", the
    // default for programs.
    QVERIFY(prompts.asked().first().text.startsWith(u"2 files"_s));
    QCOMPARE(prompts.asked().first().defaultText, u"programs"_s);
    // Each file was written with its own relative path as content, so reading it back proves the
    // right source reached each place.
    for (qsizetype i = 0; i < sources.size(); ++i) {
        QCOMPARE(result.at(i), root + placed.at(i));
        QFile copy(result.at(i));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), sources.at(i).toUtf8());
    }
}

void TestRecordListRules::failedCopyIsToldOnceForTheWholeDrop() {
    QTemporaryDir dir;
    const QString root = dir.path() + u'/';
    // A plain file named setups sits where the folder setups/x must be made, so the copy cannot
    // happen.
    writeFile(root + u"proj/setups"_s); // a file where the folder should go
    const QStringList outside{root + u"out/a.exe"_s, root + u"out/b.exe"_s};
    for (const QString& file : outside)
        writeFile(file);
    ScriptedPrompts prompts;
    prompts.expectInputBox(u"setups/x"_s)
        .expectMessageBox(Prompts::Answer::Ok, u"cannot be made"_s);
    // The failure is told in one message box for both files. bringInAll then returns the original
    // paths unchanged.
    const QStringList result =
        ProjectImport(root + u"proj/"_s, m_texts, prompts)
            .bringInAll({{outside.at(0), {}}, {outside.at(1), {}}}, ImportKind::Program);
    QCOMPARE(result, outside);
}

QTEST_MAIN(TestRecordListRules)
#include "test_rules.moc"
