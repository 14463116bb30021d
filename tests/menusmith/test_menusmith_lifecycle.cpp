/*
 * Tests the editor's project lifecycle: start-up, panel switching, new, open, save and exit, and
 * the locking of panels and menus while a record is edited. Each test drives an EditorFixture:
 * files go into its disc folder, answers to file dialogs and message boxes are queued on the
 * scripted prompts in the order the editor asks, and results are read from widgets by object name,
 * from the project and from the bytes on disc. fullProject and fullLayoutText build a fully set
 * project whose formatConfig output must survive an open and a save byte for byte. The default
 * editor language is Italian, so most expected prompt texts are Italian.
 */
#include "editorfixture.h"

#include "categoriespanel.h"
#include "databasepanel.h"
#include "designerwindow.h"
#include "layoutdesigner.h"
#include "modificatorwindow.h"
#include "recordeditor.h"

#include <configwriter.h>
#include <layoutblock.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// Sets the title, window icon, button pictures, both texts, two categories and two apps in
// different categories, with NO where a value is unused, so the round trip covers each kind of
// line.
ConfigFile fullProject() {
    ConfigFile config;
    config.title = u"Demo disc"_s;
    config.windowIcon = u"icons\\disc.ico"_s;
    config.installButtonPicture = u"inst.bmp"_s;
    config.installButtonPressedPicture = u"inst2.bmp"_s;
    config.extraButtonPicture = u"NO"_s;
    config.extraButtonPressedPicture = u"NO"_s;
    config.introText = u"Benvenuti: è tutto qui"_s;
    config.aboutText = u"Fatto a mano"_s;
    config.categoriesEnabled = true;
    config.categories = {u"Giochi"_s, u"Utility"_s};
    config.apps = {
        {u"Tetris"_s, u"Un gioco"_s, u"img\\tetris.bmp"_s, u"Installa"_s, u"[UNZIP] tetris.zip"_s,
         u"giochi\\"_s, u"Leggimi"_s, u"[ASS]leggimi.txt"_s, u"Giochi"_s},
        {u"Editor"_s, u"Scrivere"_s, u"NO"_s, u"Installa"_s, u"setup.exe /s"_s, u"NO"_s, u"Web"_s,
         u"[INTERNET]http://example.org"_s, u"Utility"_s},
    };
    return config;
}

QString fullLayoutText() {
    LayoutValues values;
    // One control gets its own six values so the layout text differs from the designer's built-in
    // placement.
    values.control(LayoutObjectId::InstallButton) = {320, 16, 120, 40, 12632256, 0};
    values.windowWidth = 640;
    values.windowHeight = 480;
    values.backgroundPath = u"NO"_s;
    // As the designer leaves it: every line with its line end.
    return formatLayoutBlock(values).text;
}

} // namespace

class TestLifecycle : public QObject {
    Q_OBJECT

private slots:
    // A fresh editor has no project: File panel, no current record (-1), Italian, layout text NO,
    // a positive frame height, and Text17, Text19 and the four frames hidden.
    void startsOnTheFilePanelWithoutAProject() {
        EditorFixture f;
        QCOMPARE(f.window->windowTitle(), u"Menusmith"_s);
        QCOMPARE(f.window->currentPanel(), EditorWindow::Panel::File);
        QVERIFY(f.child<QRadioButton>(u"Option1"_s)->isChecked());
        QVERIFY(f.child<QLineEdit>(u"Text18"_s)->text().isEmpty());
        QCOMPARE(f.window->state().currentRecord, -1);
        QCOMPARE(f.window->state().editorLanguage, u"IT"_s);
        QCOMPARE(f.window->project().layoutText(), u"NO"_s);
        QVERIFY(f.window->state().frameHeight > 0);
        QVERIFY(f.child<QLineEdit>(u"Text17"_s)->isHidden());
        QVERIFY(f.child<QPlainTextEdit>(u"Text19"_s)->isHidden());
        for (const auto name : {u"Frame1", u"Frame2", u"Frame4", u"Frame16"})
            QVERIFY(f.child<QWidget>(QString::fromUtf16(name))->isHidden());
    }

    // Every panel but File is refused with the same warning, and both the current panel and its
    // radio button stay on File.
    void panelsRefuseWithoutAProject() {
        EditorFixture f;
        for (const auto panel : {EditorWindow::Panel::Text, EditorWindow::Panel::Icons,
                                 EditorWindow::Panel::Database, EditorWindow::Panel::Categories}) {
            f.prompts.expectMessageBox(Prompts::Answer::Ok,
                                       u"Devi aprire o creare il file config.ini"_s);
            f.window->selectPanel(panel);
            QCOMPARE(f.window->currentPanel(), EditorWindow::Panel::File);
            QVERIFY(f.child<QRadioButton>(u"Option1"_s)->isChecked());
        }
        // The warning's title and its single Ok button, checked on the last of the refusals.
        QCOMPARE(f.prompts.asked().last().title, u"ATTENZIONE"_s);
        QCOMPARE(f.prompts.asked().last().buttons, Prompts::Buttons::Ok);

        // The option button itself is switched back as well.
        f.prompts.expectMessageBox(Prompts::Answer::Ok);
        // Clicking Option4 directly goes through the same refusal, so Option1 ends up checked and
        // Frame4 stays hidden.
        f.child<QRadioButton>(u"Option4"_s)->click();
        QVERIFY(f.child<QRadioButton>(u"Option1"_s)->isChecked());
        QVERIFY(f.child<QWidget>(u"Frame4"_s)->isHidden());

        // The designer and the test run refuse the same way; nothing starts.
        f.prompts.expectMessageBox(Prompts::Answer::Ok, u"Devi aprire"_s)
            .expectMessageBox(Prompts::Answer::Ok, u"Devi aprire"_s);
        f.window->openDesigner();
        f.window->testRun();
        // The fixture's desktop records no call, so the refused test run launched nothing.
        QVERIFY(f.desktop.calls().isEmpty());
    }

    void panelsSwitchOnceAProjectIsOpen() {
        EditorFixture f;
        EditorFixture::writeFile(f.discFile(u"config.ini"_s), "[TITL]x\r\n");
        f.openThroughDialog(f.discFile(u"config.ini"_s));
        f.window->selectPanel(EditorWindow::Panel::Database);
        QCOMPARE(f.window->currentPanel(), EditorWindow::Panel::Database);
        QVERIFY(f.child<QRadioButton>(u"Option4"_s)->isChecked());
        // Frame3 is hidden once the Database panel shows; the icone menu action switches panels
        // just as the radio buttons do.
        QVERIFY(f.child<QWidget>(u"Frame3"_s)->isHidden());
        f.window->findChild<QAction*>(u"icone"_s)->trigger();
        QCOMPARE(f.window->currentPanel(), EditorWindow::Panel::Icons);
        QVERIFY(f.child<QRadioButton>(u"Option3"_s)->isChecked());
    }

    void newProjectOntoAnExistingFile_data() {
        QTest::addColumn<bool>("reset");
        QTest::newRow("Yes resets it") << true;
        QTest::newRow("No keeps it") << false;
    }
    void newProjectOntoAnExistingFile() {
        QFETCH(bool, reset);
        EditorFixture f;
        EditorFixture::writeFile(f.discFile(u"other.ini"_s), "[TITL]Before\r\n[NOME]Kept\r\n");
        // Another file is open first, so the test can tell whether the project moves to config.ini
        // or stays on other.ini.
        f.openThroughDialog(f.discFile(u"other.ini"_s));
        const QByteArray old = "[TITL]Old\r\n";
        EditorFixture::writeFile(f.discFile(u"config.ini"_s), old);

        f.prompts.expectSaveFile(f.discFile(u"CONFIG.INI"_s).left(f.discFolder().size()) +
                                 u"config.ini"_s);
        f.prompts.expectMessageBox(reset ? Prompts::Answer::Yes : Prompts::Answer::No,
                                   u"Il file config.ini esiste già"_s);
        f.window->newProject();

        // asked() keeps every prompt in order: index 0 is the open dialog from openThroughDialog,
        // 1 the save dialog, 2 the question about the existing file.
        const auto& request = f.prompts.asked().at(1);
        QCOMPARE(request.kind, ScriptedPrompts::Kind::SaveFile);
        QCOMPARE(request.file.title, u"Salva il file config.ini"_s);
        QCOMPARE(request.file.suggestedName, u"config.ini"_s);
        QCOMPARE(request.file.defaultExtension, u"ini"_s);
        QCOMPARE(request.file.initialFolder, f.discFolder());
        QCOMPARE(request.file.filters,
                 (QList<Prompts::FileFilter>{{u"file config.ini"_s, u"config.ini"_s}}));
        const auto& question = f.prompts.asked().at(2);
        // The question's second line follows a carriage return, and its default answer is No, so
        // confirming by default keeps the old file.
        QVERIFY(question.text.endsWith(u"\rAzzerare il config.ini selezionato ?"_s));
        QCOMPARE(question.buttons, Prompts::Buttons::YesNo);
        QCOMPARE(question.icon, Prompts::Icon::Information);
        QCOMPARE(question.defaultButton, Prompts::Answer::No);

        const QByteArray now = EditorFixture::readFile(f.discFile(u"config.ini"_s));
        // Yes overwrites config.ini with one header line dated in the system's short date format,
        // encoded as Latin-1, and points the project at that file and its folder.
        if (reset) {
            QCOMPARE(now, (u"Nuovo file config.ini creato il "_s +
                           QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat) +
                           u"\r\n"_s)
                              .toLatin1());
            QCOMPARE(f.child<QLineEdit>(u"Text18"_s)->text(), f.discFile(u"config.ini"_s));
            QCOMPARE(f.window->project().folder(), f.discFolder());
        } else {
            // No leaves the old bytes on disc and the path field on other.ini.
            QCOMPARE(now, old);
            QCOMPARE(f.child<QLineEdit>(u"Text18"_s)->text(), f.discFile(u"other.ini"_s));
        }
        // The editor keeps what it held either way.
        QCOMPARE(f.child<QLineEdit>(u"Text1"_s)->text(), u"Before"_s);
        QCOMPARE(f.window->project().records().size(), 1);
    }

    void newProjectCancelledChangesNothing() {
        EditorFixture f;
        // A cancelled save dialog leaves the editor with no file; with no project yet the dialog
        // starts in the bin folder.
        f.prompts.expectSaveFile(std::nullopt);
        f.window->newProject();
        QVERIFY(f.child<QLineEdit>(u"Text18"_s)->text().isEmpty());
        QVERIFY(!f.window->project().hasFile());
        QCOMPARE(f.prompts.asked().first().file.initialFolder, f.binFolder());
    }

    void newProjectInAFolderThatCannotBeWritten() {
        EditorFixture f;
        // The subfolder in the chosen path does not exist, so the file cannot be created; the
        // error is shown and no file is attached.
        f.prompts.expectSaveFile(f.discFile(u"missing/config.ini"_s));
        f.prompts.expectMessageBox(Prompts::Answer::Ok, u"Impossibile creare"_s);
        f.window->newProject();
        QVERIFY(!f.window->project().hasFile());
        QVERIFY(f.child<QLineEdit>(u"Text18"_s)->text().isEmpty());
    }

    void openWithoutCategoryLinesGivesNotAssigned() {
        EditorFixture f;
        // Only the first record has a [CATN] line; records without one get the category n/a, also
        // in a file with no category lines at all.
        EditorFixture::writeFile(f.discFile(u"config.ini"_s),
                                 "[CATE]SI\r\n[CATG]A\r\n[NOME]One\r\n[CATN]A\r\n[NOME]Two\r\n"
                                 "[NOME]Three\r\n");
        f.openThroughDialog(f.discFile(u"config.ini"_s));
        // The first prompt is the open dialog from openThroughDialog; its title, filter and
        // extension are checked here.
        const auto& request = f.prompts.asked().first().file;
        QCOMPARE(request.title, u"Apri il file config.ini"_s);
        QCOMPARE(request.filters,
                 (QList<Prompts::FileFilter>{{u"File config.ini"_s, u"config.ini"_s}}));
        QCOMPARE(request.defaultExtension, u"ini"_s);
        const auto records = f.window->project().records();
        QCOMPARE(records.size(), 3);
        QCOMPARE(records[0].category, u"A"_s);
        QCOMPARE(records[1].category, u"n/a"_s);
        QCOMPARE(records[2].category, u"n/a"_s);

        EditorFixture::writeFile(f.discFile(u"plain.ini"_s), "[NOME]One\r\n[NOME]Two\r\n");
        f.openThroughDialog(f.discFile(u"plain.ini"_s));
        for (const AppEntry& app : f.window->project().records())
            QCOMPARE(app.category, u"n/a"_s);
    }

    void categoriesOnlyWithCapitalSi() {
        EditorFixture f;
        // [CATE] turns categories on only for the exact value SI; with si they stay off, yet the
        // [CATG] list is still read.
        EditorFixture::writeFile(f.discFile(u"config.ini"_s),
                                 "[CATE]si\r\n[CATG]Giochi\r\n[NOME]One\r\n");
        f.openThroughDialog(f.discFile(u"config.ini"_s));
        QVERIFY(!f.window->project().categoriesEnabled());
        QCOMPARE(f.window->project().categories(), QStringList{u"Giochi"_s});

        EditorFixture::writeFile(f.discFile(u"config.ini"_s),
                                 "[CATE]SI\r\n[CATG]Giochi\r\n[CATG]Utility\r\n[NOME]One\r\n");
        f.openThroughDialog(f.discFile(u"config.ini"_s));
        QVERIFY(f.window->project().categoriesEnabled());
        auto* combo = f.child<QComboBox>(u"Combo1"_s);
        QVERIFY(combo);
        // The categories and nothing else: no blank entry.
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), u"Giochi"_s);
        QCOMPARE(combo->itemText(1), u"Utility"_s);
    }

    // Cancelling the open, and choosing a file that does not exist, both leave the open project,
    // its path field, title and folder as they were; the second shows a critical error naming the
    // file.
    void openCancelledOrUnreadableKeepsTheProject() {
        EditorFixture f;
        EditorFixture::writeFile(f.discFile(u"config.ini"_s), "[TITL]Mine\r\n");
        f.openThroughDialog(f.discFile(u"config.ini"_s));

        f.prompts.expectOpenFile(std::nullopt);
        f.window->openProject();
        f.prompts.expectOpenFile(f.discFile(u"gone.ini"_s));
        f.prompts.expectMessageBox(Prompts::Answer::Ok, u"Impossibile aprire il file config.ini"_s);
        f.window->openProject();
        QVERIFY(f.prompts.asked().last().text.contains(u"gone.ini"_s));
        QCOMPARE(f.prompts.asked().last().icon, Prompts::Icon::Critical);
        QCOMPARE(f.child<QLineEdit>(u"Text18"_s)->text(), f.discFile(u"config.ini"_s));
        QCOMPARE(f.child<QLineEdit>(u"Text1"_s)->text(), u"Mine"_s);
        QCOMPARE(f.window->project().folder(), f.discFolder());
    }

    // An empty [TITL] is written as NO on save while the title field stays empty, and the record
    // line is kept.
    void saveWithAnEmptyTitleWritesNo() {
        EditorFixture f;
        EditorFixture::writeFile(f.discFile(u"config.ini"_s), "[TITL]\r\n[NOME]One\r\n");
        f.openThroughDialog(f.discFile(u"config.ini"_s));
        QVERIFY(f.child<QLineEdit>(u"Text1"_s)->text().isEmpty());
        // Every save here asks this OK/Cancel overwrite question first.
        f.prompts.expectMessageBox(Prompts::Answer::Ok,
                                   u"Vuoi sovrascrivere una eventuale configurazione ?"_s);
        f.window->saveProject();
        const auto& question = f.prompts.asked().last();
        QCOMPARE(question.title, u"Sovrascrivere"_s);
        QCOMPARE(question.buttons, Prompts::Buttons::OkCancel);
        // "NO" in the file; the fields stay empty.
        QCOMPARE(f.child<QLineEdit>(u"Text1"_s)->text(), QString());
        QCOMPARE(f.child<QLineEdit>(u"Text8"_s)->text(), QString());
        const QByteArray saved = EditorFixture::readFile(f.discFile(u"config.ini"_s));
        QVERIFY(saved.contains("\r\n[TITL]NO\r\n"));
        QVERIFY(saved.contains("\r\n[NOME]One\r\n"));
    }

    // A save that does not go ahead changes nothing, the empty settings included.
    void saveWithoutAProjectOrCancelledChangesNothing() {
        EditorFixture f;
        // Without a file the save stops at a notice titled with the application name, and no field
        // is touched.
        f.prompts.expectMessageBox(Prompts::Answer::Ok, u"Devi selezionare il file confi.ini"_s);
        f.window->saveProject();
        QCOMPARE(f.prompts.asked().last().title, QCoreApplication::applicationName());
        QCOMPARE(f.child<QLineEdit>(u"Text1"_s)->text(), QString());

        const QByteArray old = "[TITL]Old\r\n";
        EditorFixture::writeFile(f.discFile(u"config.ini"_s), old);
        f.openThroughDialog(f.discFile(u"config.ini"_s));
        f.child<QLineEdit>(u"Text1"_s)->setText(u"New"_s);
        // Cancelling the overwrite question leaves the file's bytes, the empty Text7 and the
        // modified flag as they were.
        f.prompts.expectMessageBox(Prompts::Answer::Cancel, u"sovrascrivere"_s);
        f.window->saveProject();
        QCOMPARE(EditorFixture::readFile(f.discFile(u"config.ini"_s)), old);
        QCOMPARE(f.child<QLineEdit>(u"Text7"_s)->text(), QString());
        QVERIFY(f.window->project().isModified());
    }

    void aRefusedSaveKeepsTheOldFileAndTheProject() {
        EditorFixture f;
        const QByteArray old = "[TITL]Old\r\n";
        EditorFixture::writeFile(f.discFile(u"config.ini"_s), old);
        f.openThroughDialog(f.discFile(u"config.ini"_s));

        // A character the file's code page cannot store names its field in the
        // question whether to save in UTF-8; declined, nothing is written.
        f.child<QLineEdit>(u"Text1"_s)->setText(u"Menu \u4E2D"_s);
        f.prompts.expectMessageBox(Prompts::Answer::Ok)
            .expectMessageBox(Prompts::Answer::No, u"UTF-8"_s);
        f.window->saveProject();
        // The question names [TITL] as the field whose text the code page cannot store.
        QVERIFY(f.prompts.asked().last().text.contains(u"Il campo [TITL] contiene"_s));
        QCOMPARE(EditorFixture::readFile(f.discFile(u"config.ini"_s)), old);
        QCOMPARE(f.child<QLineEdit>(u"Text1"_s)->text(), u"Menu \u4E2D"_s);
        QCOMPARE(f.window->project().folder(), f.discFolder());

        // A folder that has gone away since the open: the system's reason is
        // shown, and the file comes back whole with the folder.
        f.child<QLineEdit>(u"Text1"_s)->setText(u"Fine"_s);
        // Renaming the disc folder away makes the write fail; it is renamed back afterwards so the
        // old file can be checked intact.
        const QString moved = f.root.path() + u"/moved"_s;
        QVERIFY(QDir().rename(f.discFolder(), moved));
        f.prompts.expectMessageBox(Prompts::Answer::Ok)
            .expectMessageBox(Prompts::Answer::Ok, u"non è stato salvato"_s);
        f.window->saveProject();
        // In the editor's words, with the reason.
        QVERIFY(f.prompts.asked().last().text.contains(u"La cartella del file"_s));
        QCOMPARE(f.child<QLineEdit>(u"Text18"_s)->text(), f.discFile(u"config.ini"_s));
        QVERIFY(QDir().rename(moved, f.discFolder()));
        QCOMPARE(EditorFixture::readFile(f.discFile(u"config.ini"_s)), old);
    }

    void anExistingConfigIniInOtherLetterCaseIsTheOne_data() {
        QTest::addColumn<QString>("existing");
        QTest::newRow("Config.ini") << u"Config.ini"_s;
        QTest::newRow("CONFIG.INI") << u"CONFIG.INI"_s;
    }
    // A config.ini in another letter case in the chosen folder is taken as the project file, and
    // later saves and New act on that file.
    void anExistingConfigIniInOtherLetterCaseIsTheOne() {
        QFETCH(QString, existing);
        EditorFixture f;
        EditorFixture::writeFile(f.discFile(existing), "[TITL]Old\r\n");
        f.openThroughDialog(f.discFile(u"config.ini"_s));
        QCOMPARE(f.child<QLineEdit>(u"Text1"_s)->text(), u"Old"_s);
        QCOMPARE(f.window->project().file(), f.discFile(existing));

        f.child<QLineEdit>(u"Text1"_s)->setText(u"New"_s);
        f.prompts.expectMessageBox(Prompts::Answer::Ok, u"sovrascrivere"_s);
        f.window->saveProject();
        QVERIFY(EditorFixture::readFile(f.discFile(existing)).contains("[TITL]New\r\n"));

        // New asks before replacing it, and makes no second file.
        f.prompts.expectSaveFile(f.discFile(u"config.ini"_s))
            .expectMessageBox(Prompts::Answer::Yes, u"esiste già"_s);
        f.window->newProject();
        QVERIFY(EditorFixture::readFile(f.discFile(existing)).startsWith("Nuovo file config.ini"));
        // The folder holds only the existing file, so New did not create a second, lower-case
        // config.ini beside it.
        QCOMPARE(QDir(f.discFolder()).entryList(QDir::Files), QStringList{existing});
        QCOMPARE(f.window->project().file(), f.discFile(existing));
    }

    void aFileWithoutAnyConfigLineTakesTwoAnswersToReplace() {
        EditorFixture f;
        EditorFixture::writeFile(f.discFile(u"config.ini"_s), "[TITL]Mine\r\n");
        f.openThroughDialog(f.discFile(u"config.ini"_s));
        // Sixteen bytes with embedded NULs and no config line; the explicit length keeps the bytes
        // after the first NUL.
        const QByteArray picture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
        const QString photo = f.discFile(u"photo.png"_s);
        EditorFixture::writeFile(photo, picture);

        // Opening it asks first, with No as the default; answering No keeps the project on
        // config.ini with its title.
        f.prompts.expectOpenFile(photo).expectMessageBox(Prompts::Answer::No, u"photo.png"_s);
        f.window->openProject();
        QCOMPARE(f.prompts.asked().last().defaultButton, Prompts::Answer::No);
        QVERIFY(
            f.prompts.asked().last().text.contains(u"non contiene nessuna riga di config.ini"_s));
        QCOMPARE(f.window->project().file(), f.discFile(u"config.ini"_s));
        QCOMPARE(f.child<QLineEdit>(u"Text1"_s)->text(), u"Mine"_s);

        // Yes opens it anyway; cancelling the overwrite question then keeps the file's bytes
        // unchanged, the second answer that stands between it and a replace.
        f.prompts.expectOpenFile(photo).expectMessageBox(Prompts::Answer::Yes);
        f.window->openProject();
        QCOMPARE(f.window->project().file(), photo);
        f.prompts.expectMessageBox(Prompts::Answer::Cancel, u"sovrascrivere"_s);
        f.window->saveProject();
        QCOMPARE(EditorFixture::readFile(photo), picture);
    }

    void anUnreadableFileIsReportedInTheEditorsLanguage() {
        // With the editor in English, both the error's heading and its reason are in English and
        // name the file.
        EditorFixture f(u"EN"_s);
        f.prompts.expectOpenFile(f.discFile(u"gone.ini"_s))
            .expectMessageBox(Prompts::Answer::Ok, u"config.ini cannot be opened."_s);
        f.window->openProject();
        QVERIFY(f.prompts.asked().last().text.contains(u"gone.ini\" does not exist."_s));
    }

    void openThenSaveGivesTheSameBytes() {
        EditorFixture f;
        ConfigWriteResult result;
        // formatConfig output for the full project must come back byte for byte after an open and
        // a save; the layout text ends each of its 43 lines with CRLF.
        const QByteArray original = formatConfig(fullProject(), fullLayoutText(), &result);
        QVERIFY(result.ok);
        QCOMPARE(fullLayoutText().count(u"\r\n"_s), 43);
        EditorFixture::writeFile(f.discFile(u"config.ini"_s), original);
        f.openThroughDialog(f.discFile(u"config.ini"_s));
        QCOMPARE(f.window->project().layoutText(), fullLayoutText());
        QCOMPARE(f.child<QPlainTextEdit>(u"Text19"_s)->toPlainText().size() > 0, true);

        f.prompts.expectMessageBox(Prompts::Answer::Ok);
        f.window->saveProject();
        QCOMPARE(EditorFixture::readFile(f.discFile(u"config.ini"_s)), original);
    }

    // Each tagged line must come back byte-identical, including the 40000-byte introduction, which
    // also fills Text7, and the 70000-byte about text.
    void settingsComeBackAsTheFileHoldsThem() {
        EditorFixture f;
        // A long introduction, blanks, a lone line feed, a tab, a NUL and the
        // bytes the code page leaves undefined: none may change on the way.
        QByteArray bytes("[TITL]  spaced title  \r\n[ICON]a\nb\r\n[IC1a]t\tab\r\n[IC1b]nul");
        bytes.append('\0');
        bytes.append("x\r\n[IC2a]\x81\x8d\x8f\x90\x9d\xff\r\n[INTR]");
        bytes.append(QByteArray(40000, 'i'));
        bytes.append("\r\n[ABOU]");
        bytes.append(QByteArray(70000, 'a'));
        bytes.append("\r\n");
        EditorFixture::writeFile(f.discFile(u"config.ini"_s), bytes);
        f.openThroughDialog(f.discFile(u"config.ini"_s));
        QCOMPARE(f.child<QLineEdit>(u"Text7"_s)->text().size(), 40000);
        // What the author types goes in as typed, outer blanks included.
        f.child<QLineEdit>(u"Text6"_s)->setText(u" img\\pressed.bmp "_s);
        f.prompts.expectMessageBox(Prompts::Answer::Ok);
        f.window->saveProject();

        const QByteArray saved = EditorFixture::readFile(f.discFile(u"config.ini"_s));
        // lineOf takes the tag up to the next CRLF, or an empty array when the tag is absent, so
        // the lines compare by position in each file.
        const auto lineOf = [](const QByteArray& file, const char* tag) {
            const qsizetype start = file.indexOf(tag);
            return start < 0 ? QByteArray() : file.mid(start, file.indexOf("\r\n", start) - start);
        };
        for (const char* tag :
             {"[TITL]", "[ICON]", "[IC1a]", "[IC1b]", "[IC2a]", "[INTR]", "[ABOU]"})
            QVERIFY2(lineOf(saved, tag) == lineOf(bytes, tag), tag);
        // [IC2b] was not in the file; the text typed into Text6 is written after its tag with both
        // outer spaces.
        QCOMPARE(lineOf(saved, "[IC2b]"), QByteArray("[IC2b] img\\pressed.bmp "));
    }

    void aFileWithoutLayoutGetsTheBuiltInPlacement() {
        EditorFixture f;
        ConfigWriteResult result;
        ConfigFile config = fullProject();
        config.categoriesEnabled = false;
        // A file saved with layout NO; on open the designer's built-in placement replaces it with
        // 43 lines starting at [CO1T], shown in Text19 without carriage returns, and layoutApply
        // stays off.
        const QByteArray original = formatConfig(config, u"NO"_s, &result);
        EditorFixture::writeFile(f.discFile(u"config.ini"_s), original);
        f.openThroughDialog(f.discFile(u"config.ini"_s));
        // The open pass through the designer fills in every layout line.
        const QString layout = f.window->project().layoutText();
        QCOMPARE(layout.count(u"\r\n"_s), 43);
        QVERIFY(layout.startsWith(u"[CO1T]"_s));
        QCOMPARE(f.child<QPlainTextEdit>(u"Text19"_s)->toPlainText(),
                 QString(layout).remove(u'\r'));
        QVERIFY(!f.window->state().layoutApply);
        f.prompts.expectMessageBox(Prompts::Answer::Ok);
        f.window->saveProject();
        const QByteArray saved = EditorFixture::readFile(f.discFile(u"config.ini"_s));
        // The save keeps the original bytes and appends the built-in layout plus one more CRLF.
        QVERIFY(saved.startsWith(original));
        QCOMPARE(saved.mid(original.size()), layout.toLatin1() + "\r\n");
    }

    void theDesignerOpensOnlyWithAProject() {
        EditorFixture f;
        EditorFixture::writeFile(f.discFile(u"config.ini"_s), "[TITL]x\r\n");
        f.openThroughDialog(f.discFile(u"config.ini"_s));
        f.window->show();
        f.window->openDesigner();
        QVERIFY(f.window->designer()->isOpen());
        // Opening the designer hides the main window.
        QVERIFY(f.window->isHidden());
    }

    void editingARecordLocksThePanelsButNotTheFileMenu() {
        EditorFixture f;
        EditorFixture::writeFile(f.discFile(u"config.ini"_s), "[NOME]One\r\n[NOME]Two\r\n");
        f.openThroughDialog(f.discFile(u"config.ini"_s));
        // Text17 shows the current record index, -1 before any row is chosen.
        QCOMPARE(f.child<QLineEdit>(u"Text17"_s)->text(), u"-1"_s);
        f.window->selectPanel(EditorWindow::Panel::Database);
        f.child<QListWidget>(u"List2"_s)->setCurrentRow(1);
        QCOMPARE(f.window->state().currentRecord, 1);
        QCOMPARE(f.child<QLineEdit>(u"Text17"_s)->text(), u"1"_s);

        f.window->show();
        // The window must be shown and exposed so the record form gets real geometry for the size
        // check.
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        f.child<QPushButton>(u"Command4"_s)->click();
        QVERIFY(f.window->databasePanel()->isEditing());
        // The form has the room it needs, or its fields would overlap.
        const QWidget* form = f.window->databasePanel()->recordEditor();
        QVERIFY(form->width() >= form->minimumSizeHint().width());
        QVERIFY(form->height() >= form->minimumSizeHint().height());
        // While the record form is open, the panel radio buttons, Command13 and the panel, save
        // and test menu actions are disabled, while new, load, exit and the help actions stay
        // enabled.
        for (const auto name :
             {u"Option1", u"Option2", u"Option3", u"Option4", u"Option5", u"Command13"})
            QVERIFY(!f.child<QWidget>(QString::fromUtf16(name))->isEnabled());
        for (const auto name : {u"file2", u"Configurazionetesto", u"icone", u"categorie",
                                u"database", u"AspettoGrafico", u"save", u"testamenu2"})
            QVERIFY(!f.window->findChild<QAction*>(QString::fromUtf16(name))->isEnabled());
        for (const auto name : {u"nuovo", u"load", u"esci", u"Readme", u"Aboutbox"})
            QVERIFY(f.window->findChild<QAction*>(QString::fromUtf16(name))->isEnabled());

        // Command99 closes the form, which enables the panels and the save action again.
        f.child<QPushButton>(u"Command99"_s)->click();
        QVERIFY(!f.window->databasePanel()->isEditing());
        QVERIFY(f.child<QWidget>(u"Option1"_s)->isEnabled());
        QVERIFY(f.window->findChild<QAction*>(u"save"_s)->isEnabled());
    }

    void exitWithoutChangesAsksNothing() {
        EditorFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        // With nothing changed, exit asks nothing and the window closes.
        f.window->exitEditor();
        QVERIFY(!f.window->isVisible());
    }

    // New and Open ask only when changes would be lost; Cancel stays, Save
    // saves first, Discard goes on without.
    void newAndOpenAskOnlyAboutUnsavedChanges_data() {
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<Prompts::Answer>("answer");
        QTest::newRow("open, nothing changed") << false << false << Prompts::Answer::Ok;
        QTest::newRow("open, Cancel") << false << true << Prompts::Answer::Cancel;
        QTest::newRow("open, Discard") << false << true << Prompts::Answer::Discard;
        QTest::newRow("new, Save") << true << true << Prompts::Answer::Save;
    }
    void newAndOpenAskOnlyAboutUnsavedChanges() {
        QFETCH(bool, isNew);
        QFETCH(bool, changed);
        QFETCH(Prompts::Answer, answer);
        EditorFixture f;
        EditorFixture::writeFile(f.discFile(u"config.ini"_s), "[TITL]Old\r\n");
        f.openThroughDialog(f.discFile(u"config.ini"_s));
        if (changed) {
            f.child<QLineEdit>(u"Text1"_s)->setText(u"New"_s);
            f.prompts.expectMessageBox(answer, u"Salvare le modifiche?"_s);
        }
        // Cancel stops before any file dialog; otherwise the dialog is queued and cancelled, so
        // only the unsaved-changes question is under test.
        const bool goesOn = answer != Prompts::Answer::Cancel;
        if (goesOn && isNew)
            f.prompts.expectSaveFile(std::nullopt);
        else if (goesOn)
            f.prompts.expectOpenFile(std::nullopt);
        if (isNew)
            f.window->newProject();
        else
            f.window->openProject();
        // No queued answer is left over: the changes question came only when something changed,
        // and the file dialog only when the action went on.
        QCOMPARE(f.prompts.remaining(), 0);
        // Only the Save answer writes the new title to disc before the file dialog.
        QCOMPARE(EditorFixture::readFile(f.discFile(u"config.ini"_s)).contains("[TITL]New"),
                 answer == Prompts::Answer::Save);
    }

    void exitWithChangesAsksSaveDiscardCancel() {
        EditorFixture f;
        EditorFixture::writeFile(f.discFile(u"config.ini"_s), "[TITL]Old\r\n");
        f.openThroughDialog(f.discFile(u"config.ini"_s));
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        f.child<QLineEdit>(u"Text1"_s)->setText(u"New"_s);

        f.prompts.expectMessageBox(Prompts::Answer::Cancel, u"Salvare le modifiche?"_s);
        f.window->exitEditor();
        QVERIFY(f.window->isVisible());
        const auto& question = f.prompts.asked().last();
        // The question offers Save, Discard and Cancel, with Save as the default.
        QVERIFY(question.text.startsWith(u"Se il progetto non è stato salvato tutte"_s));
        QCOMPARE(question.buttons, Prompts::Buttons::SaveDiscardCancel);
        QCOMPARE(question.defaultButton, Prompts::Answer::Save);

        // The close box asks the same; Cancel cancels the close.
        f.prompts.expectMessageBox(Prompts::Answer::Cancel, u"Salvare le modifiche?"_s);
        // close() returns false when the close event is ignored, so Cancel keeps the window open.
        QVERIFY(!f.window->close());
        QVERIFY(f.window->isVisible());

        // Save writes the file without the overwrite question, then exits.
        f.prompts.expectMessageBox(Prompts::Answer::Save, u"Salvare le modifiche?"_s);
        f.window->exitEditor();
        QVERIFY(!f.window->isVisible());
        QVERIFY(EditorFixture::readFile(f.discFile(u"config.ini"_s)).contains("[TITL]New\r\n"));
    }
};

QTEST_MAIN(TestLifecycle)
#include "test_menusmith_lifecycle.moc"
