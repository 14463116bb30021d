/*
 * Drives the database panel's record editor through scripted prompts to check what each picker
 * button asks for, what it writes into the form's text fields, and how the internet address dialog
 * fills the install or extra command. init builds a fresh project in a temporary folder with one
 * seeded record, shows the panel and opens that record for editing, so every test starts inside
 * the editor. Answers are queued on ScriptedPrompts before the click that consumes them, and the
 * requests it recorded are inspected afterwards. Results are read from the named controls, and
 * some tests save with Command7 to check the stored record.
 */
#include "addressdialog.h"
#include "databasepanel.h"
#include "recordeditor.h"
#include "recordpickers.h"
#include "recordstesting.h"
#include "scriptedprompts.h"

#include <editorstate.h>
#include <programcommand.h>
#include <project.h>
#include <projecthistory.h>
#include <uitexts.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace recordstesting;

// The record editor's pickers: the dialog each one shows, what it writes for
// the file chosen, and the internet shortcut dialog opened from both buttons.
class TestPickers : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eachPickerShowsItsDialog_data();
    void eachPickerShowsItsDialog();
    void installProgramInASubfolderSplitsCommandAndFolder();
    void extraZipInTheProjectFolderKeepsThePath();
    void installZipInTheProjectFolderGetsNoFolder();
    void documentsAndExtraProgramKeepTheirPrefixes();
    void picturePathIsRelativeWithBackslashes();
    void outsideFileIsCopiedIntoItsKindsFolder_data();
    void outsideFileIsCopiedIntoItsKindsFolder();
    void fileOutsideTheProjectKeepsItsAbsolutePath();
    void cancelledPickerChangesNothing();
    void programNamesReachTheMenuWhole_data();
    void programNamesReachTheMenuWhole();
    void internetFromInstallThenExtraFillsTheExtraCommand();
    void internetFromInstallFillsTheInstallCommand();
    void internetCancelWritesNothing();

private:
    void openEditorOnFirstRecord();
    // Relies on m_folder ending in a slash, so inProject("setup/install.exe") gives a full path
    // under the project folder.
    QString inProject(const QString& relative) const { return m_folder + relative; }
    // A file outside the project folder.
    QString writeOutside(const QString& name);

    // Owns every file a test makes: proj/ is the project folder and elsewhere/ is a sibling folder
    // for files outside the project.
    QTemporaryDir m_dir;
    // Project folder with a trailing slash; the pickers report it as their initial folder and make
    // chosen paths relative to it.
    QString m_folder;
    // Shared with the panel, so the internet tests can read and overwrite internetTarget directly.
    EditorState m_state;
    // These four are created in init and deleted in cleanup, so no state carries over between
    // tests.
    Project* m_project = nullptr;
    ProjectHistory* m_history = nullptr;
    // The panel and the tests look texts up in this same table, so expected titles and filters
    // come from the same keys.
    UiTexts m_texts{u"IT"};
    ScriptedPrompts* m_prompts = nullptr;
    DatabasePanel* m_panel = nullptr;
};

void TestPickers::init() {
    QVERIFY(m_dir.isValid());
    m_folder = m_dir.path() + u"/proj/"_s;
    // Also creates proj/ itself, which the picked paths and the copied files live under.
    QVERIFY(QDir().mkpath(m_folder + u"setup"_s));
    m_state = EditorState{};
    m_project = new Project;
    m_history = new ProjectHistory(*m_project, m_texts);
    // Placing config.ini in m_folder is what makes m_folder the project folder for the pickers.
    m_project->setFile(m_folder + u"config.ini"_s);
    m_prompts = new ScriptedPrompts;
    m_panel = new DatabasePanel(*m_history, m_state, m_texts, *m_prompts);
    m_panel->resize(700, 500);
    m_panel->show();
    setRecords(*m_project, {AppEntry{u"Game"_s, u"d"_s, u"NO"_s, u"INSTALLA"_s, u"old.exe"_s,
                                     u"old\\"_s, u"EXTRA"_s, u"old.txt"_s, u"n/a"_s}});
    openEditorOnFirstRecord();
}

QString TestPickers::writeOutside(const QString& name) {
    // elsewhere/ is outside proj/, so a picked file here is not under the project folder.
    const QString path = m_dir.path() + u"/elsewhere/"_s + name;
    QDir().mkpath(m_dir.path() + u"/elsewhere"_s);
    QFile file(path);
    // Only creates an empty file; the copy test needs a real source file, and QFile closes it when
    // it goes out of scope.
    file.open(QIODevice::WriteOnly);
    return path;
}

void TestPickers::cleanup() {
    // Deleted in reverse order of creation: the panel holds references to the prompts, history and
    // texts, and the history holds the project.
    delete m_panel;
    delete m_prompts;
    delete m_history;
    delete m_project;
    flushDeletes();
}

void TestPickers::openEditorOnFirstRecord() {
    // A row must be selected before Command4 opens it; isEditing confirms the editor really
    // opened.
    control<QListWidget>(m_panel, u"List2"_s)->setCurrentRow(0);
    QVERIFY(click(m_panel, u"Command4"_s));
    QVERIFY(m_panel->isEditing());
}

void TestPickers::eachPickerShowsItsDialog_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("titleKey");
    QTest::addColumn<QString>("filterKey");
    QTest::newRow("picture") << u"Command12"_s << u"txtSelectImage"_s << u"filterImage"_s;
    QTest::newRow("install program")
        << u"Command11"_s << u"txtSelectExecute"_s << u"filterProgram"_s;
    QTest::newRow("install zip") << u"Command23"_s << u"txtSelectZip"_s << u"filterZip"_s;
    QTest::newRow("install document")
        << u"Command26"_s << u"txtSelectExecute"_s << u"filterAnyFile"_s;
    QTest::newRow("extra program") << u"Command14"_s << u"txtExtraExecute"_s << u"filterProgram"_s;
    QTest::newRow("extra zip") << u"Command24"_s << u"txtSelectZip"_s << u"filterZip"_s;
    QTest::newRow("extra document") << u"Command27"_s << u"txtExtraExecute"_s << u"filterAnyFile"_s;
}

void TestPickers::eachPickerShowsItsDialog() {
    QFETCH(QString, button);
    QFETCH(QString, titleKey);
    QFETCH(QString, filterKey);
    // A nullopt answer cancels the dialog, so only the request it was shown is checked and no
    // field changes.
    m_prompts->expectOpenFile(std::nullopt);
    QVERIFY(click(m_panel, button));
    QCOMPARE(m_prompts->asked().size(), 1);
    const Prompts::FileDialogRequest& request = m_prompts->asked().first().file;
    QCOMPARE(request.title, m_texts.text(titleKey));
    // Guards the comparison above: a missing key would make both sides empty and still compare
    // equal.
    QVERIFY(!request.title.isEmpty());
    QCOMPARE(request.filters, m_texts.filter(filterKey));
    QVERIFY(!request.filters.isEmpty());
    // The dialog always opens in the project folder and is given no default extension.
    QCOMPARE(request.initialFolder, m_folder);
    QCOMPARE(request.defaultExtension, QString());
}

void TestPickers::installProgramInASubfolderSplitsCommandAndFolder() {
    m_prompts->expectOpenFile(inProject(u"setup/install.exe"_s));
    QVERIFY(click(m_panel, u"Command11"_s));
    // setup/install.exe is split into the bare name for Text13 and the relative folder with a
    // trailing backslash, setup\\, for Text14.
    QCOMPARE(text(m_panel, u"Text13"_s), u"install.exe"_s);
    QCOMPARE(text(m_panel, u"Text14"_s), u"setup\\"_s);
    // The install picker leaves the extra command as seeded.
    QCOMPARE(text(m_panel, u"Text16"_s), u"old.txt"_s);
    // Command7 stores the form, so the split must also reach the project's record.
    QVERIFY(click(m_panel, u"Command7"_s));
    QCOMPARE(m_project->records().first().installCommand, u"install.exe"_s);
    QCOMPARE(m_project->records().first().folder, u"setup\\"_s);
}

void TestPickers::extraZipInTheProjectFolderKeepsThePath() {
    m_prompts->expectOpenFile(inProject(u"data.zip"_s));
    QVERIFY(click(m_panel, u"Command24"_s));
    // The extra zip gets [UNZIP] with no blank and keeps its whole relative path, unlike the
    // install zip.
    QCOMPARE(text(m_panel, u"Text16"_s), u"[UNZIP]data.zip"_s);
    m_prompts->expectOpenFile(inProject(u"setup/more/data.zip"_s));
    QVERIFY(click(m_panel, u"Command24"_s));
    // Nested folders come out relative with backslashes, and a second pick replaces the first.
    QCOMPARE(text(m_panel, u"Text16"_s), u"[UNZIP]setup\\more\\data.zip"_s);
    QCOMPARE(text(m_panel, u"Text13"_s), u"old.exe"_s);
    QCOMPARE(text(m_panel, u"Text14"_s), u"old\\"_s);
}

void TestPickers::installZipInTheProjectFolderGetsNoFolder() {
    m_prompts->expectOpenFile(inProject(u"game.zip"_s));
    QVERIFY(click(m_panel, u"Command23"_s));
    // The install zip gets "[UNZIP] " with a blank and only the file name; in the project's own
    // folder no folder is left for Text14.
    QCOMPARE(text(m_panel, u"Text13"_s), u"[UNZIP] game.zip"_s);
    QCOMPARE(text(m_panel, u"Text14"_s), QString());
    QVERIFY(click(m_panel, u"Command7"_s));
    QCOMPARE(m_project->records().first().installCommand, u"[UNZIP] game.zip"_s);
    // "NO" in the file, empty in the form.
    QCOMPARE(m_project->records().first().folder, u"NO"_s);
    QCOMPARE(text(m_panel, u"Text14"_s), QString());
}

void TestPickers::documentsAndExtraProgramKeepTheirPrefixes() {
    // Three answers are consumed in the order of the three clicks below.
    m_prompts->expectOpenFile(inProject(u"setup/manual.pdf"_s))
        .expectOpenFile(inProject(u"setup/readme.htm"_s))
        .expectOpenFile(inProject(u"setup/tool.exe"_s));
    QVERIFY(click(m_panel, u"Command26"_s));
    // The install document gets [ASS] on the bare name, and its folder is split into Text14 as for
    // a program.
    QCOMPARE(text(m_panel, u"Text13"_s), u"[ASS]manual.pdf"_s);
    QCOMPARE(text(m_panel, u"Text14"_s), u"setup\\"_s);
    QVERIFY(click(m_panel, u"Command27"_s));
    // The extra document instead keeps the whole relative path after [ASS].
    QCOMPARE(text(m_panel, u"Text16"_s), u"[ASS]setup\\readme.htm"_s);
    QVERIFY(click(m_panel, u"Command14"_s));
    // The extra program has no prefix and replaces the document chosen just before.
    QCOMPARE(text(m_panel, u"Text16"_s), u"setup\\tool.exe"_s);
}

void TestPickers::picturePathIsRelativeWithBackslashes() {
    m_prompts->expectOpenFile(inProject(u"setup/shots/game.bmp"_s));
    QVERIFY(click(m_panel, u"Command12"_s));
    // setup/shots/game.bmp becomes setup\\shots\\game.bmp; the install command is left untouched.
    QCOMPARE(text(m_panel, u"Text11"_s), u"setup\\shots\\game.bmp"_s);
    QCOMPARE(text(m_panel, u"Text13"_s), u"old.exe"_s);
}

void TestPickers::outsideFileIsCopiedIntoItsKindsFolder_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QStringList>("fields"); // "TextN=value"
    QTest::newRow("picture") << u"Command12"_s << u"shot.bmp"_s << u"pictures"_s
                             << QStringList{u"Text11=pictures\\shot.bmp"_s};
    QTest::newRow("install program") << u"Command11"_s << u"setup.exe"_s << u"programs"_s
                                     << QStringList{u"Text13=setup.exe"_s, u"Text14=programs\\"_s};
    QTest::newRow("extra zip") << u"Command24"_s << u"game.zip"_s << u"archives"_s
                               << QStringList{u"Text16=[UNZIP]archives\\game.zip"_s};
}

void TestPickers::outsideFileIsCopiedIntoItsKindsFolder() {
    QFETCH(QString, button);
    QFETCH(QString, file);
    QFETCH(QString, proposed);
    QFETCH(QStringList, fields);
    // Two prompts in turn: the open-file answer points outside the project, then the input box is
    // answered with the folder it proposes.
    m_prompts->expectOpenFile(writeOutside(file)).expectInputBox(proposed);
    QVERIFY(click(m_panel, button));
    // The input box's default text is the kind's folder, so accepting it unchanged copies there.
    QCOMPARE(m_prompts->asked().last().defaultText, proposed);
    QVERIFY(QFileInfo::exists(inProject(proposed + u'/' + file)));
    // Each entry such as "Text14=programs\\" splits at the first '=' into a control name and its
    // expected text.
    for (const QString& expected : fields)
        QCOMPARE(text(m_panel, expected.section(u'=', 0, 0)), expected.section(u'=', 1));
}

void TestPickers::fileOutsideTheProjectKeepsItsAbsolutePath() {
    // tool.exe is never created, unlike writeOutside's files, and no input box is queued; both
    // pickers keep the absolute path.
    const QString outside = m_dir.path() + u"/elsewhere/tool.exe"_s;
    m_prompts->expectOpenFile(outside).expectOpenFile(outside);
    QVERIFY(click(m_panel, u"Command11"_s));
    QCOMPARE(text(m_panel, u"Text13"_s), u"tool.exe"_s);
    // The folder keeps native separators and a trailing separator, e.g. <temp>/elsewhere/ in the
    // platform's form.
    QCOMPARE(text(m_panel, u"Text14"_s), QDir::toNativeSeparators(m_dir.path() + u"/elsewhere/"_s));
    QVERIFY(click(m_panel, u"Command14"_s));
    // The extra command holds the whole absolute path, since only install programs are split.
    QCOMPARE(text(m_panel, u"Text16"_s), QDir::toNativeSeparators(outside));
    // The split itself: a stored path that does not end with the file name
    // gives no folder rather than a cut-off one.
    QCOMPARE(pickedFields(RecordPicker::InstallProgram, u"a\\b.exe"_s, u"c.exe"_s).at(1).second,
             QString());
}

void TestPickers::programNamesReachTheMenuWhole_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("program"); // as the menu's command-line split gives it back
    QTest::newRow("install, blanks")
        << u"Command11"_s << u"Text13"_s << u"setup/my setup.exe"_s << u"my setup.exe"_s;
    QTest::newRow("extra, blanks")
        << u"Command14"_s << u"Text16"_s << u"setup/read me.sh"_s << u"setup\\read me.sh"_s;
    QTest::newRow("install, quote")
        << u"Command11"_s << u"Text13"_s << u"setup/a\"b.sh"_s << u"a\"b.sh"_s;
    QTest::newRow("install, plain")
        << u"Command11"_s << u"Text13"_s << u"setup/plain.exe"_s << u"plain.exe"_s;
}

void TestPickers::programNamesReachTheMenuWhole() {
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, file);
    QFETCH(QString, program);
    m_prompts->expectOpenFile(inProject(file));
    QVERIFY(click(m_panel, button));
    // The field holds a full command line, which may be quoted where the file name is not.
    const QString commandLine = text(m_panel, field);
    // Parsing the field back must give the whole program name, blanks and quotes included, e.g.
    // "my setup.exe" and not "my".
    QCOMPARE(ProgramCommand::fromCommandLine(commandLine, m_folder).written, program);
    // The field equals the bare name only when it has no blank and no quote; otherwise the written
    // form must differ, so quoting is present exactly when needed.
    QCOMPARE(commandLine == program, !program.contains(u' ') && !program.contains(u'"'));
}

void TestPickers::cancelledPickerChangesNothing() {
    // Seven cancelled answers, matching the seven picker buttons listed in
    // eachPickerShowsItsDialog_data, one for each click below.
    for (int i = 0; i < 7; ++i)
        m_prompts->expectOpenFile(std::nullopt);
    for (const RecordPicker picker : allRecordPickers())
        QVERIFY(click(m_panel, pickerDialog(picker).buttonName));
    // Every field must still show its seeded value; the picture stays empty because "NO" shows as
    // empty.
    QCOMPARE(text(m_panel, u"Text11"_s), QString());
    QCOMPARE(text(m_panel, u"Text13"_s), u"old.exe"_s);
    QCOMPARE(text(m_panel, u"Text14"_s), u"old\\"_s);
    QCOMPARE(text(m_panel, u"Text16"_s), u"old.txt"_s);
}

void TestPickers::internetFromInstallThenExtraFillsTheExtraCommand() {
    QVERIFY(click(m_panel, u"Command20"_s));
    // The install button targets Text13, and the dialog stays open without blocking the editor.
    QCOMPARE(m_state.internetTarget, u"Text13"_s);
    QPointer<AddressDialog> dialog = m_panel->recordEditor()->internetDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    // An address is typed before switching target, to show that the open dialog and its text are
    // kept.
    setText(dialog, u"Text1"_s, u"http://www.example.com"_s);

    QVERIFY(click(m_panel, u"Command21"_s));
    // The extra button retargets the same dialog to Text16 rather than opening a second one.
    QCOMPARE(m_state.internetTarget, u"Text16"_s);
    QCOMPARE(m_panel->recordEditor()->internetDialog(), dialog.data());
    QCOMPARE(text(dialog, u"Text1"_s), u"http://www.example.com"_s);
    // Not modal: the record editor stays usable meanwhile.
    setText(m_panel, u"Text9"_s, u"Renamed"_s);

    QVERIFY(click(dialog, u"Command1"_s));
    // Accepting writes [INTERNET] plus the address into the last target only; Text13 keeps
    // old.exe.
    QCOMPARE(text(m_panel, u"Text16"_s), u"[INTERNET]http://www.example.com"_s);
    QCOMPARE(text(m_panel, u"Text13"_s), u"old.exe"_s);
    flushDeletes();
    // After deferred deletes run the dialog is gone, and the editor no longer hands it out.
    QVERIFY(dialog.isNull());
    QCOMPARE(m_panel->recordEditor()->internetDialog(), nullptr);

    QVERIFY(click(m_panel, u"Command7"_s));
    // Both the internet address and the name typed while the dialog was open reach the stored
    // record.
    QCOMPARE(m_project->records().first().extraCommand, u"[INTERNET]http://www.example.com"_s);
    QCOMPARE(m_project->records().first().name, u"Renamed"_s);
}

void TestPickers::internetFromInstallFillsTheInstallCommand() {
    QVERIFY(click(m_panel, u"Command20"_s));
    QPointer<AddressDialog> dialog = m_panel->recordEditor()->internetDialog();
    QVERIFY(dialog);
    control<QAbstractButton>(dialog, u"Option3"_s)->click();
    setText(dialog, u"Text1"_s, text(dialog, u"Text1"_s) + u"me@example.com"_s);
    QVERIFY(click(dialog, u"Command1"_s));
    QCOMPARE(text(m_panel, u"Text13"_s), u"[INTERNET]mailto:me@example.com"_s);
    QCOMPARE(text(m_panel, u"Text16"_s), u"old.txt"_s);
    // Lets the accepted dialog be destroyed, so the next click opens a new one.
    flushDeletes();

    // A fresh dialog starts again from the web prefix.
    QVERIFY(click(m_panel, u"Command21"_s));
    dialog = m_panel->recordEditor()->internetDialog();
    QVERIFY(dialog);
    QCOMPARE(text(dialog, u"Text1"_s), u"http://"_s);
    // A target that names no field writes nothing.
    m_state.internetTarget = u"3"_s;
    QVERIFY(click(dialog, u"Command1"_s));
    QCOMPARE(text(m_panel, u"Text13"_s), u"[INTERNET]mailto:me@example.com"_s);
    QCOMPARE(text(m_panel, u"Text16"_s), u"old.txt"_s);
}

void TestPickers::internetCancelWritesNothing() {
    QVERIFY(click(m_panel, u"Command21"_s));
    QPointer<AddressDialog> dialog = m_panel->recordEditor()->internetDialog();
    QVERIFY(dialog);
    setText(dialog, u"Text1"_s, u"ftp://x"_s);
    // Command2 closes the dialog without writing; the typed ftp address never reaches Text16.
    QVERIFY(click(dialog, u"Command2"_s));
    flushDeletes();
    QVERIFY(dialog.isNull());
    QCOMPARE(text(m_panel, u"Text16"_s), u"old.txt"_s);
}

QTEST_MAIN(TestPickers)
#include "test_pickers.moc"
