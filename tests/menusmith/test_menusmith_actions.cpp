/*
 * Drives the editor's main window through its menu actions and buttons. It covers the test run of
 * the menu program, help pages, mail and web links, the about box, the icon pickers, the captions
 * of menus and controls in Italian and English, and the command-line parser. Most tests build a
 * fresh EditorFixture, open a one-line project through the scripted Open dialog, then read what
 * the recording desktop logged and what the prompts were asked. Answers must be queued on the
 * prompts before the action that asks for them, because the window takes them in order as it runs.
 */
#include "editorfixture.h"

#include "editorcommandline.h"

#include <productinfo.h>

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// A shell-script stub that only its owner may read, write and run. Its presence is enough for the
// test run to find a menu program at that path.
void makeProgram(const QString& path) {
    EditorFixture::writeFile(path, "#!/bin/sh\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void openEmptyProject(EditorFixture& f) {
    // The smallest project: a single title line with a CRLF ending, opened through the Open
    // dialog.
    EditorFixture::writeFile(f.discFile(u"config.ini"_s), "[TITL]t\r\n");
    f.openThroughDialog(f.discFile(u"config.ini"_s));
}

} // namespace

class TestActions : public QObject {
    Q_OBJECT

private slots:
    // menu reads the saved file: the test run asks to save only when there
    // are unsaved changes, and Cancel starts nothing.
    void testRunAsksOnlyAboutUnsavedChanges_data() {
        // answer is what the save question gets; started is whether one program start reaches the
        // desktop; saved is whether the new title is on disk afterwards.
        QTest::addColumn<Prompts::Answer>("answer");
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Yes saves and starts") << Prompts::Answer::Yes << true << true;
        QTest::newRow("No starts the saved file") << Prompts::Answer::No << true << false;
        QTest::newRow("Cancel starts nothing") << Prompts::Answer::Cancel << false << false;
    }
    void testRunAsksOnlyAboutUnsavedChanges() {
        QFETCH(Prompts::Answer, answer);
        QFETCH(bool, started);
        QFETCH(bool, saved);
        EditorFixture f;
        openEmptyProject(f);
        makeProgram(f.binFolder() + u"menu"_s);
        // Changing a setting through the history leaves an unsaved change, and that change is what
        // makes the test run ask before starting.
        f.window->history().setSetting(ConfigTag::Title, u"Changed"_s);
        f.prompts.expectMessageBox(answer, u"Salvare prima?"_s);
        f.window->testRun();
        // The last prompt is the save question. It must offer Yes, No and Cancel, so that Cancel
        // can stop the start.
        const auto& question = f.prompts.asked().last();
        QCOMPARE(question.buttons, Prompts::Buttons::YesNoCancel);
        QCOMPARE(f.desktop.calls().size(), started ? 1 : 0);
        // Yes writes "[TITL]Changed" before starting. No starts the menu on the file as last
        // saved, so the file keeps its old title.
        QCOMPARE(EditorFixture::readFile(f.discFile(u"config.ini"_s)).contains("[TITL]Changed"),
                 saved);
    }

    void testRunStartsTheMenuBesideTheEditorOnTheProject() {
        EditorFixture f;
        openEmptyProject(f);
        makeProgram(f.binFolder() + u"menu"_s);
        f.window->testRun();
        // The disc argument is passed cleaned, without a trailing slash, while the working folder
        // keeps its slash. With bin "/tmp/r/bin/" and disc "/tmp/r/disc/", the log reads: start
        // "/tmp/r/bin/menu" "/tmp/r/disc" in /tmp/r/disc/.
        const QString disc = QDir::cleanPath(f.discFolder());
        QCOMPARE(f.desktop.log(), QStringList{u"start \"%1menu\" \"%2\" in %3"_s.arg(
                                      f.binFolder(), disc, f.discFolder())});
        // Splitting the recorded command line back into words checks that the quoting keeps each
        // path as one argument.
        QCOMPARE(QProcess::splitCommand(f.desktop.calls().first().target),
                 (QStringList{f.binFolder() + u"menu"_s, disc}));
    }

    void testRunPrefersTheDiscsOwnMenu() {
        EditorFixture f;
        openEmptyProject(f);
        makeProgram(f.binFolder() + u"menu"_s);
        // A menu in the disc folder wins over the one in bin, and it is started without a disc
        // argument, in the disc folder.
        makeProgram(f.discFile(u"menu"_s));
        f.window->testRun();
        QCOMPARE(f.desktop.log(),
                 QStringList{u"start \"%1menu\" in %2"_s.arg(f.discFolder(), f.discFolder())});
    }

    void testRunFindsTheMenuOfTheBuildTree() {
        EditorFixture f;
        openEmptyProject(f);
        // With no menu in bin or on the disc, root/menu/menu is found. Only the quoted program at
        // the start of the command is compared.
        QDir(f.root.path()).mkpath(u"menu"_s);
        makeProgram(f.root.path() + u"/menu/menu"_s);
        f.window->testRun();
        QCOMPARE(f.desktop.calls().size(), 1);
        QVERIFY(
            f.desktop.calls().first().target.startsWith(u"\"%1/menu/menu\" "_s.arg(f.root.path())));
    }

    void testRunWithoutAMenuSaysSo() {
        EditorFixture f;
        openEmptyProject(f);
        f.prompts.expectMessageBox(Prompts::Answer::Ok,
                                   u"Il programma menu non è stato trovato."_s);
        f.window->testRun();
        // The message names the searched disc folder in native separators, and nothing is started.
        QVERIFY(f.prompts.asked().last().text.contains(QDir::toNativeSeparators(f.discFolder())));
        QVERIFY(f.desktop.calls().isEmpty());
    }

    void aMenuThatDoesNotStartIsReported() {
        EditorFixture f;
        openEmptyProject(f);
        makeProgram(f.binFolder() + u"menu"_s);
        // The desktop is made to report a failed program start: the start is still tried once,
        // then the failure is reported.
        f.desktop.setResult(RecordingDesktop::Action::StartProgram, false);
        f.prompts.expectMessageBox(Prompts::Answer::Ok, u"Il programma menu non è partito."_s);
        f.window->testRun();
        QCOMPARE(f.desktop.calls().size(), 1);
    }

    void helpIsBesideTheEditorNotTheProject() {
        EditorFixture f;
        openEmptyProject(f);
        // The help page is looked for under the bin folder given to the window, not under the
        // project's disc folder.
        const QString page = f.binFolder() + u"Help/index.htm"_s;
        // Without the page the editor says so itself.
        f.prompts.expectMessageBox(Prompts::Answer::Ok, u"index.htm\" non esiste."_s);
        // Without the page, the Help button shows a message of its own and opens nothing.
        f.child<QPushButton>(u"Command25"_s)->click();
        QVERIFY(f.desktop.log().isEmpty());

        QVERIFY(QDir().mkpath(f.binFolder() + u"Help"_s));
        EditorFixture::writeFile(page, "<html></html>");
        f.child<QPushButton>(u"Command25"_s)->click();
        // Once the file exists, the Help button and the Readme action each open the same page, so
        // two identical entries are logged.
        f.window->findChild<QAction*>(u"Readme"_s)->trigger();
        QCOMPARE(f.desktop.log(), (QStringList{u"open "_s + page, u"open "_s + page}));
    }

    // The guide that F1 opens covers what authors look for, and every
    // picture it shows lies beside it.
    void theGuideCoversTheEditor_data() {
        QTest::addColumn<QString>("topic");
        for (const auto topic :
             {u"Check disc", u"Prepare disc", u"Ctrl+Z", u"Drag</b>", u"Save As",
              u"Recent projects", u"logo.bmp", u"<kbd>F1</kbd>", u"Import a folder"})
            QTest::newRow(QString::fromUtf16(topic).toUtf8()) << QString::fromUtf16(topic);
    }
    void theGuideCoversTheEditor() {
        QFETCH(QString, topic);
        // Reads the real guide from HELP_DIR. Each data row is a phrase that must appear somewhere
        // in the page.
        const QString folder = QStringLiteral(HELP_DIR "/");
        const QString page = QString::fromUtf8(EditorFixture::readFile(folder + u"index.htm"_s));
        QVERIFY(page.contains(topic));
        // Every <img src="..."> reference is resolved against the guide's folder, and a missing
        // picture fails with its path as the message.
        static const QRegularExpression image(u"<img src=\"([^\"]+)\""_s);
        for (const QRegularExpressionMatch& each : image.globalMatch(page))
            QVERIFY2(QFileInfo::exists(folder + each.captured(1)), qPrintable(each.captured(1)));
    }

    void mailAndWebLinks() {
        EditorFixture f;
        // Triggers the four link actions of the Help menu, then the two clickable labels. The
        // expected log below follows this call order.
        for (const auto item : {u"Emailme", u"suggerimenti", u"WebPage", u"Aggiornamenti"})
            f.window->findChild<QAction*>(QString::fromUtf16(item))->trigger();
        f.window->openLink(u"Label15"_s);
        f.window->openLink(u"Label28"_s);
        const QString first = QString::fromUtf16(product::makerMailFirst);
        const QString both = first + u", "_s + QString::fromUtf16(product::makerMailSecond);
        const QString web = QString::fromUtf16(product::makerWebPage);
        // E-mail and Suggestions write to both addresses with different subjects, Label15 writes
        // only to the first address, and Web Page, Upgrade and Label28 all open the same web page.
        QCOMPARE(f.desktop.log(),
                 (QStringList{u"open mailto:"_s + both + u"?subject=e-mail da menusmith"_s,
                              u"open mailto:"_s + both + u"?subject=Suggerimenti da menusmith"_s,
                              u"open "_s + web, u"open "_s + web,
                              u"open mailto:"_s + first + u"?subject=e-mail da menusmith"_s,
                              u"open "_s + web}));
    }

    void aboutBoxIsNotModalAndShownOnce() {
        EditorFixture f;
        f.window->findChild<QAction*>(u"Aboutbox"_s)->trigger();
        // Opening the about box twice, once through the menu and once directly, must leave exactly
        // one visible, non-modal dialog and start nothing on the desktop.
        f.window->showAbout();
        const auto boxes = f.window->findChildren<QDialog*>(u"frmAbout"_s);
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.first()->isVisible());
        QVERIFY(!boxes.first()->isModal());
        QVERIFY(f.desktop.calls().isEmpty());
    }

    void iconPickersStoreRelativePaths() {
        EditorFixture f;
        openEmptyProject(f);
        QDir(f.discFolder()).mkpath(u"img"_s);
        // Four answers, taken in order. Command16 gets an image under img, the first Command15
        // gets disc.ico, the second Command15 is cancelled with nullopt and must leave Text2
        // unchanged, and Command19 gets a file outside the disc.
        f.prompts.expectOpenFile(f.discFile(u"img/inst.bmp"_s))
            .expectOpenFile(f.discFile(u"disc.ico"_s))
            .expectOpenFile(std::nullopt)
            .expectOpenFile(f.root.path() + u"/elsewhere/x.gif"_s);
        f.child<QPushButton>(u"Command16"_s)->click();
        f.child<QPushButton>(u"Command15"_s)->click();
        f.child<QPushButton>(u"Command15"_s)->click();
        f.child<QPushButton>(u"Command19"_s)->click();
        // A path inside the disc folder is stored relative to it with backslashes, so
        // disc/img/inst.bmp becomes img\inst.bmp. A path outside the disc is kept whole, in native
        // separators only.
        QCOMPARE(f.child<QLineEdit>(u"Text3"_s)->text(), u"img\\inst.bmp"_s);
        QCOMPARE(f.child<QLineEdit>(u"Text2"_s)->text(), u"disc.ico"_s);
        QCOMPARE(f.child<QLineEdit>(u"Text6"_s)->text(),
                 QDir::toNativeSeparators(f.root.path() + u"/elsewhere/x.gif"_s));
        // asked().at(1) is the dialog of the first Command15 click. It is titled for an icon,
        // starts in the disc folder, has no default extension and uses the icon filters from the
        // window's texts.
        const auto& request = f.prompts.asked().at(1).file;
        QCOMPARE(request.title, u"Scegli un'icona"_s);
        QCOMPARE(request.initialFolder, f.discFolder());
        QVERIFY(request.defaultExtension.isEmpty());
        QCOMPARE(request.filters, f.window->texts().filter(u"filterIcon"));
    }

    void menusInBothLanguages_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("IT") << u"IT"_s;
        QTest::newRow("EN") << u"EN"_s;
    }
    void menusInBothLanguages() {
        QFETCH(QString, language);
        const bool english = language == u"EN";
        EditorFixture f(language);
        // Holds an object name, its Italian and English captions and its shortcut text. An empty
        // shortcut makes an empty QKeySequence, so actions that have no shortcut are checked too.
        struct Item {
            const char16_t* name;
            const char16_t* italian;
            const char16_t* english;
            const char16_t* key;
        };
        // Menu by menu, in order; a separator has no caption.
        const QList<std::pair<Item, QList<Item>>> menus{
            {{u"file", u"File", u"File", u""},
             {{u"nuovo", u"&Nuovo Progetto...", u"New Project", u"Ctrl+N"},
              {u"load", u"&Apri...", u"Open Project", u"Ctrl+A"},
              {u"mnuRecent", u"Progetti &recenti", u"Recent projects", u""},
              {u"fileSeparatorOpen", u"", u"", u""},
              {u"save", u"&Salva", u"Save", u"Ctrl+S"},
              {u"saveAs", u"Salva &con nome...", u"Save As...", u"Ctrl+Shift+S"},
              {u"mnuImportFolder", u"&Importa una cartella...", u"Import a folder...", u""},
              {u"fileSeparatorSave", u"", u"", u""},
              {u"testamenu2", u"Testa menu.exe", u"Test menu", u"Ctrl+T"},
              {u"fileSeparatorTest", u"", u"", u""},
              {u"esci", u"&Esci", u"Exit", u"Ctrl+Q"}}},
            {{u"Modifica", u"&Modifica", u"Edit", u""},
             {{u"mnuUndo", u"Annulla", u"Undo", u"Ctrl+Z"},
              {u"mnuRedo", u"Ripeti", u"Redo", u"Ctrl+Shift+Z"}}},
            {{u"Progetto", u"&Progetto", u"Project", u""},
             {{u"file2", u"&File ", u"File", u""},
              {u"Configurazionetesto", u"&Configurazione testo", u"Text config", u"F2"},
              {u"icone", u"&Icone", u"Icons", u"F3"},
              {u"categorie", u"&Categorie", u"Category set", u"F4"},
              {u"database", u"&Database", u"Database", u"F5"},
              {u"AspettoGrafico", u"Aspetto &Grafico", u"Graphics", u"F6"},
              {u"CheckDisc", u"Verifica disco", u"Check disc", u"F7"},
              {u"PrepareDisc", u"Prepara disco…", u"Prepare disc…", u""}}},
            {{u"Help", u"&Help", u"Help", u""},
             {{u"Readme", u"Guida", u"Readme", u"F1"},
              {u"Aboutbox", u"About", u"About", u""},
              {u"helpSeparatorAbout", u"", u"", u""},
              {u"Emailme", u"E-mail", u"E-mail", u""},
              {u"suggerimenti", u"Invia Suggerimenti", u"Suggestions", u""},
              {u"helpSeparatorLinks", u"", u"", u""},
              {u"WebPage", u"Web Page", u"Web Page", u""},
              {u"Aggiornamenti", u"Aggiornamenti", u"Upgrade", u""}}}};
        // The bar must hold exactly these four menus, and each menu exactly its listed actions in
        // this order. Adding, removing or moving an action means this table must change with it.
        const QList<QAction*> bar = f.window->menuBar()->actions();
        QCOMPARE(bar.size(), menus.size());
        for (qsizetype m = 0; m < menus.size(); ++m) {
            const auto& [title, items] = menus[m];
            QMenu* menu = bar[m]->menu();
            QVERIFY(menu);
            QCOMPARE(menu->objectName(), QString::fromUtf16(title.name));
            QCOMPARE(menu->title(), QString::fromUtf16(english ? title.english : title.italian));
            const QList<QAction*> actions = menu->actions();
            QCOMPARE(actions.size(), items.size());
            for (qsizetype i = 0; i < items.size(); ++i) {
                const Item& item = items[i];
                QAction* action = actions[i];
                QCOMPARE(action->objectName(), QString::fromUtf16(item.name));
                // A separator is recognised by its empty Italian caption in the table, and its
                // text and shortcut are not compared.
                QCOMPARE(action->isSeparator(), QStringView(item.italian).isEmpty());
                if (action->isSeparator())
                    continue;
                QCOMPARE(action->text(), QString::fromUtf16(english ? item.english : item.italian));
                QCOMPARE(action->shortcut(), QKeySequence(QString::fromUtf16(item.key)));
            }
        }
    }

    void everyCaptionOfTheWindowInBothLanguages_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("IT") << u"IT"_s;
        QTest::newRow("EN") << u"EN"_s;
    }
    void everyCaptionOfTheWindowInBothLanguages() {
        QFETCH(QString, language);
        EditorFixture f(language);
        const UiTexts texts(language);
        // Each name must match exactly one widget. Its caption is read as button text, label text
        // or group-box title; a widget of any other type gives an empty caption and fails.
        const QStringList controls{
            u"Option1"_s,   u"Option2"_s,   u"Option3"_s,   u"Option4"_s,   u"Option5"_s,
            u"Command13"_s, u"Command25"_s, u"Label28"_s,   u"Label15"_s,   u"Command2"_s,
            u"Command1"_s,  u"Command10"_s, u"Command3"_s,  u"Command22"_s, u"Frame5"_s,
            u"Label26"_s,   u"Frame7"_s,    u"Frame9"_s,    u"Frame8"_s,    u"Label27"_s,
            u"Label25"_s,   u"Label4"_s,    u"Label5"_s,    u"Label12"_s,   u"Label13"_s,
            u"Label14"_s,   u"Frame10"_s,   u"Command5"_s,  u"Command4"_s,  u"Command6"_s,
            u"Command7"_s,  u"Command99"_s, u"Frame13"_s,   u"Label17"_s,   u"Label18"_s,
            u"Label19"_s,   u"Frame14"_s,   u"Label20"_s,   u"Label23"_s,   u"Label21"_s,
            u"Label24"_s,   u"Label22"_s,   u"Frame15"_s,   u"Label30"_s,   u"Check1"_s,
            u"Label29"_s,   u"Command28"_s, u"Command29"_s, u"Command30"_s, u"Command31"_s};
        for (const QString& name : controls) {
            const QList<QWidget*> found = f.window->findChildren<QWidget*>(name);
            QVERIFY2(found.size() == 1, qPrintable(name));
            QString caption;
            if (auto* button = qobject_cast<QAbstractButton*>(found.first()))
                caption = button->text();
            else if (auto* label = qobject_cast<QLabel*>(found.first()))
                caption = label->text();
            else if (auto* frame = qobject_cast<QGroupBox*>(found.first()))
                caption = frame->title();
            QVERIFY2(!caption.isEmpty(), qPrintable(name));
            // The caption must equal the UiTexts entry keyed by the widget's own object name, in
            // the fixture's language.
            QCOMPARE(caption, texts.text(name));
        }
    }

    void italianCaptionsAndTooltips() {
        EditorFixture f;
        // The two spaces before "(Salva prima)" are part of the expected caption.
        QCOMPARE(f.child<QPushButton>(u"Command13"_s)->text(), u"Aspetto Grafico  (Salva prima)"_s);
        QCOMPARE(f.child<QPushButton>(u"Command99"_s)->text(), u"CANCELLA"_s);
        QCOMPARE(f.child<QRadioButton>(u"Option2"_s)->text(), u"Configurazione testo"_s);
        QCOMPARE(f.child<QGroupBox>(u"Frame5"_s)->title(), u"Percorso di config.ini"_s);
        QCOMPARE(f.child<QLabel>(u"Label5"_s)->text(), u"Icona per il pulsante \"INSTALLA\""_s);
        QCOMPARE(f.window->findChild<QAction*>(u"load"_s)->text(), u"&Apri..."_s);
        QCOMPARE(f.window->findChild<QAction*>(u"load"_s)->shortcut(), QKeySequence(u"Ctrl+A"_s));
        QCOMPARE(f.window->findChild<QAction*>(u"AspettoGrafico"_s)->shortcut(),
                 QKeySequence(u"F6"_s));
        QCOMPARE(f.child<QWidget>(u"Command12"_s)->toolTip(),
                 u"Clicca qui per inserire un'immagine"_s);
        QCOMPARE(f.child<QWidget>(u"Command26"_s)->toolTip(),
                 f.window->texts().text(u"tipAnyFile"));
    }

    void englishCaptionsAndMessages() {
        EditorFixture f(u"EN"_s);
        // In English the widgets keep the same object names; only their texts change.
        QCOMPARE(f.window->state().editorLanguage, u"EN"_s);
        QCOMPARE(f.window->windowTitle(), u"Menusmith"_s);
        QCOMPARE(f.child<QPushButton>(u"Command13"_s)->text(), u"Graphics"_s);
        QCOMPARE(f.child<QPushButton>(u"Command99"_s)->text(), u"CANCEL"_s);
        QCOMPARE(f.child<QPushButton>(u"Command1"_s)->text(), u"Open Project"_s);
        QCOMPARE(f.child<QPushButton>(u"Command5"_s)->text(), u"Add"_s);
        QCOMPARE(f.child<QRadioButton>(u"Option5"_s)->text(), u"Category set"_s);
        QCOMPARE(f.child<QLabel>(u"Label28"_s)->text(), u"Tarsel Web Page"_s);
        QCOMPARE(f.window->findChild<QAction*>(u"Aggiornamenti"_s)->text(), u"Upgrade"_s);
        QCOMPARE(f.child<QWidget>(u"Command23"_s)->toolTip(), u"Select a ZIP file"_s);

        f.prompts.expectMessageBox(Prompts::Answer::Ok,
                                   u"You must open or create the config.ini"_s);
        // Selecting the Icons panel with no project open asks for one to be opened or created, in
        // an English message titled "Attention".
        f.window->selectPanel(EditorWindow::Panel::Icons);
        QCOMPARE(f.prompts.asked().last().title, u"Attention"_s);
        // The save dialog of New Project is cancelled, and only that dialog's English title is
        // checked.
        f.prompts.expectSaveFile(std::nullopt);
        f.window->newProject();
        QCOMPARE(f.prompts.asked().last().file.title, u"Save a config.ini file"_s);
    }

    void commandLine() {
        const QString program = u"menusmith"_s;
        // Without a language asked for, the system's.
        const QLocale italian(QLocale::Italian, QLocale::Italy);
        const QLocale german(QLocale::German, QLocale::Germany);
        QCOMPARE(parseEditorCommandLine({program}, {}, italian).language, u"IT"_s);
        QCOMPARE(parseEditorCommandLine({program}, {}, german).language, u"EN"_s);
        QCOMPARE(parseEditorCommandLine({program}, u"EN"_s, italian).language, u"EN"_s);
        QCOMPARE(parseEditorCommandLine({program}, u"DE"_s, italian).language, u"IT"_s);
        QCOMPARE(parseEditorCommandLine({program, u"--lang"_s, u"it"_s}, {}, german).language,
                 u"IT"_s);
        QCOMPARE(parseEditorCommandLine({program, u"--lang"_s, u"EN"_s}, {}).language, u"EN"_s);
        QCOMPARE(parseEditorCommandLine({program, u"--lang"_s, u"IT"_s}, u"EN"_s).language,
                 u"IT"_s);

        // --version, --help and an unknown option all ask the caller to exit: code 0 with
        // "menusmith 1.3.0\n", help text that mentions --lang, and code 2 for "--colour".
        const auto version = parseEditorCommandLine({program, u"--version"_s}, {});
        QVERIFY(version.exitNow);
        QCOMPARE(version.exitCode, 0);
        QCOMPARE(version.output, u"menusmith 1.3.0\n"_s);
        const auto help = parseEditorCommandLine({program, u"--help"_s}, {});
        QVERIFY(help.exitNow);
        QVERIFY(help.output.contains(u"--lang"_s));
        const auto wrong = parseEditorCommandLine({program, u"--colour"_s}, {});
        QVERIFY(wrong.exitNow);
        QCOMPARE(wrong.exitCode, 2);

        // A folder argument means the config.ini inside it, and a file argument is used as given.
        QTemporaryDir dir;
        const auto folder = parseEditorCommandLine({program, dir.path()}, {});
        QVERIFY(!folder.exitNow);
        QCOMPARE(folder.configPath, dir.path() + u"/config.ini"_s);
        const auto file = parseEditorCommandLine({program, dir.path() + u"/my.ini"_s}, {});
        QCOMPARE(file.configPath, dir.path() + u"/my.ini"_s);
    }

    void openingFromTheCommandLine() {
        EditorFixture f;
        EditorFixture::writeFile(f.discFile(u"config.ini"_s), "[TITL]Given\r\n");
        // A successful open returns true and fills Text1 with the title. A missing file shows the
        // open error, returns false and leaves the project already shown in place.
        QVERIFY(f.window->openProjectFile(f.discFile(u"config.ini"_s)));
        QCOMPARE(f.child<QLineEdit>(u"Text1"_s)->text(), u"Given"_s);
        QCOMPARE(f.window->project().file(), f.discFile(u"config.ini"_s));
        f.prompts.expectMessageBox(Prompts::Answer::Ok, u"Impossibile aprire"_s);
        QVERIFY(!f.window->openProjectFile(f.discFile(u"none.ini"_s)));
        QCOMPARE(f.child<QLineEdit>(u"Text1"_s)->text(), u"Given"_s);
    }
};

QTEST_MAIN(TestActions)
#include "test_menusmith_actions.moc"
