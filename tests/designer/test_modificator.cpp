/*
 * Drives a LayoutDesigner and its modificator the way the editor's main window does. init writes a
 * project to a temporary folder and opens it. The tests then open the designer, pick objects by
 * emitting its picked signal, and click or set the modificator's widgets by object name. Every
 * prompt goes through TopmostWatch, which forwards it to a ScriptedPrompts script and records
 * whether the modificator was topmost at that moment. The applied signal is connected to
 * Project::setLayoutText, so appliedBlock reads the result from the project after Command9. The
 * last tests call modificatorPosition directly to check where the modificator is placed beside the
 * designer.
 */
#include "designerfixture.h"
#include "designerplacement.h"
#include "designerwindow.h"
#include "editorstate.h"
#include "layoutdesigner.h"
#include "modificatorplacement.h"
#include "modificatorwindow.h"
#include "project.h"
#include "projectfile.h"
#include "recordingdesktop.h"
#include "scriptedprompts.h"
#include "topmost.h"
#include "uitexts.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>

#include <memory>

using namespace Qt::StringLiterals;
using namespace designertest;
using Id = LayoutObjectId;
using Answer = Prompts::Answer;

namespace {

// Answers from the script, and notes for every prompt whether the
// modificator stood above all windows while it was shown.
class TopmostWatch : public Prompts {
public:
    // The script is held by reference, so it must outlive the watcher; cleanup destroys them in
    // that order.
    explicit TopmostWatch(ScriptedPrompts& script)
        : m_script(script) {}

    QList<bool> modificatorTopmost; // one entry a prompt

    // Each override first notes the modificator's state while the prompt is being asked, then
    // forwards the call unchanged to the script.
    Answer messageBox(const QString& text, const QString& title, Buttons buttons, Icon icon,
                      Answer defaultButton) override {
        note();
        return m_script.messageBox(text, title, buttons, icon, defaultButton);
    }
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override {
        note();
        return m_script.inputBox(prompt, title, defaultText);
    }
    std::optional<QString> openFileDialog(const FileDialogRequest& request) override {
        note();
        return m_script.openFileDialog(request);
    }
    std::optional<QString> saveFileDialog(const FileDialogRequest& request) override {
        note();
        return m_script.saveFileDialog(request);
    }
    std::optional<QString> folderDialog(const FileDialogRequest& request) override {
        note();
        return m_script.folderDialog(request);
    }
    std::optional<QColor> colourDialog(const QColor& initial,
                                       const QList<QColor>& customColours) override {
        note();
        return m_script.colourDialog(initial, customColours);
    }

private:
    // Only a visible top-level widget named Form3 is recorded. When none is visible, the prompt
    // adds no entry, and the comparison with a list of five then fails.
    void note() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == u"Form3" && window->isVisible())
                modificatorTopmost << topmost::isTopmost(*window);
        }
    }
    ScriptedPrompts& m_script;
};

// Counts the events of one type that reach the watched object.
class EventCounter : public QObject {
public:
    // The count lives in the caller's int. The filter only increments it, so that int must outlive
    // the filter.
    EventCounter(QEvent::Type type, int* count, QObject* parent)
        : QObject(parent)
        , m_type(type)
        , m_count(count) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == m_type)
            ++*m_count;
        // The base result is false, so counted events still reach the watched object.
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type m_type;
    int* m_count;
};

} // namespace

// The designer and its modificator as the editor's main window drives them:
// opening, picking, the arrows on the grid, colours, the background picture,
// the factory layout, and every way of closing.
class TestModificator : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openingWithoutAProjectAsksForOne();
    void openingHidesTheEditorAndShowsBothWindows();
    void captionsFollowTheLanguage_data();
    void captionsFollowTheLanguage();
    void englishModificatorShowsNoItalianCaption();
    void pickNamesTheObjectAndBringsTheModificatorBack_data();
    void pickNamesTheObjectAndBringsTheModificatorBack();

    void closeBoxesAndCancelKeepTheLayoutText_data();
    void closeBoxesAndCancelKeepTheLayoutText();
    void applyReplacesTheLayoutText();
    void fileWithoutLayoutLinesGivesTheFullBlock();
    void openPassCapturesTheLayoutWithoutShowingAnything();
    void openPassNeedsNoFile();
    void selectionSurvivesReopening();
    void projectFileOfTheFilePanelIsRead();
    void aboutOpensTheEditorsAboutBox();

    void arrowsMoveByTheGrid();
    void halfPixelGridIsWrittenRounded();
    void zeroAndNegativeGrids();
    void gridThatIsNoNumberMovesNothing();
    void nothingPickedShowsTheHint();
    void scrollBarWritesTheGrid();
    void listAndTextPanelExceptions();
    void resizingTheFramesCentresTheirPictures();
    void windowMovesOutOfRangeAreClampedAndReportedOnce();

    void coloursGoThroughTheColourDialog();
    void textColourOnlyForListAndTextPanel();
    void backgroundPictureInASubfolderIsStoredRelative();
    void backgroundThatIsNoPictureIsRefused();
    void backgroundOutsideTheProjectKeepsItsFullPath();
    void factoryRestoreThenApply();
    void factoryRestoreNeedsConfirmation();
    void modificatorStepsDownAroundEveryPrompt();
    void modificatorStandsBesideTheDesigner_data();
    void modificatorStandsBesideTheDesigner();
    void modificatorOpensBesideTheDesigner();

private:
    void useLanguage(const QString& language);
    // Opens the file of the temporary folder as the editor does.
    void openFile(const QString& name = QStringLiteral("config.ini"));
    void openDesigner();
    DesignerWindow& designer() { return *m_designer->designerWindow(); }
    ModificatorWindow& modificator() { return *m_designer->modificator(); }
    MenuFace& face() { return *designer().face(); }
    void click(const char* modificatorButton);
    void pick(Id object);
    void setGrid(const QString& text);
    QString appliedBlock();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPrompts> m_script;
    std::unique_ptr<TopmostWatch> m_prompts;
    std::unique_ptr<UiTexts> m_texts;
    std::unique_ptr<QWidget> m_editor;
    RecordingDesktop m_desktop;
    EditorState m_state;
    std::unique_ptr<Project> m_project;
    std::unique_ptr<LayoutDesigner> m_designer;
};

void TestModificator::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The project file is written and read before the designer exists, so the designer is built
    // over a project that is already open.
    writeProject(*m_dir, sampleConfig());
    m_script = std::make_unique<ScriptedPrompts>();
    m_prompts = std::make_unique<TopmostWatch>(*m_script);
    m_state = EditorState();
    m_state.frameHeight = editorFrameHeight();
    m_project = std::make_unique<Project>();
    openFile();
    m_texts = std::make_unique<UiTexts>(u"IT");
    m_editor = std::make_unique<QWidget>();
    m_editor->setObjectName(u"Form2"_s);
    m_editor->show();
    m_designer = std::make_unique<LayoutDesigner>(*m_project, m_state, *m_texts, *m_prompts,
                                                  m_desktop, m_editor.get());
    // As the editor window takes an applied visit (there through its history).
    connect(m_designer.get(), &LayoutDesigner::applied, m_project.get(), &Project::setLayoutText);
}

// The designer goes first, with its deferred deletions flushed. TopmostWatch refers to the script,
// so it is destroyed before the script.
void TestModificator::cleanup() {
    m_designer.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_project.reset();
    m_editor.reset();
    m_prompts.reset();
    m_script.reset(); // reports unused script lines
    m_texts.reset();
    m_dir.reset();
}

// Rebuilds the texts and the designer for another language, with the same applied connection as in
// init. It must run before openDesigner.
void TestModificator::useLanguage(const QString& language) {
    m_state.editorLanguage = language;
    m_texts = std::make_unique<UiTexts>(language);
    m_designer = std::make_unique<LayoutDesigner>(*m_project, m_state, *m_texts, *m_prompts,
                                                  m_desktop, m_editor.get());
    // As the editor window takes an applied visit (there through its history).
    connect(m_designer.get(), &LayoutDesigner::applied, m_project.get(), &Project::setLayoutText);
}

void TestModificator::openFile(const QString& name) {
    const QString path = m_dir->filePath(name);
    FileProblem problem;
    const std::optional<OpenedProject> opened = readProject(path, &problem);
    QVERIFY(opened);
    m_project->open(path, *opened);
}

void TestModificator::openDesigner() {
    m_designer->open();
    QVERIFY(m_designer->isOpen());
    QVERIFY(QTest::qWaitForWindowExposed(&designer()));
}

void TestModificator::click(const char* modificatorButton) {
    // Buttons are found by object name. QVERIFY2 puts the missing name in the failure message.
    auto* button = modificator().findChild<QPushButton*>(QString::fromLatin1(modificatorButton));
    QVERIFY2(button, modificatorButton);
    button->click();
}

// Emitting picked directly sends no mouse events, so these tests do not depend on where the
// objects lie on the face.
void TestModificator::pick(Id object) {
    // As the designer does for a click on the object.
    emit designer().picked(object);
}

void TestModificator::setGrid(const QString& text) {
    modificator().findChild<QLineEdit*>(u"Text1"_s)->setText(text);
}

QString TestModificator::appliedBlock() {
    // Command9 applies and closes. The connection made in init has already copied the emitted
    // block into the project by the time it is read here.
    click("Command9");
    return m_project->layoutText();
}

void TestModificator::openingWithoutAProjectAsksForOne() {
    // Without a file the designer refuses to open: it shows the warning, stays closed and leaves
    // the editor visible.
    m_project->setFile({});
    m_script->expectMessageBox(Answer::Ok, u"Devi aprire o creare il file config.ini"_s);
    m_designer->open();
    QCOMPARE(m_script->asked().first().title, u"ATTENZIONE"_s);
    QVERIFY(!m_designer->isOpen());
    QVERIFY(m_editor->isVisible());
    // The open pass has nothing to read either.
    m_designer->captureLayout();
    QCOMPARE(m_project->layoutText(), u"NO"_s);
}

void TestModificator::openingHidesTheEditorAndShowsBothWindows() {
    openDesigner();
    QVERIFY(!m_editor->isVisible());
    QVERIFY(designer().isVisible());
    QVERIFY(modificator().isVisible());
    QVERIFY(topmost::isTopmost(modificator()));
    QCOMPARE(modificator().windowTitle(), u"Modificator"_s);
    // Text1 starts at the default grid of 200, and Text3 shows the Italian for "none picked".
    QCOMPARE(modificator().findChild<QLineEdit*>(u"Text1"_s)->text(), u"200"_s);
    QCOMPARE(modificator().findChild<QLineEdit*>(u"Text3"_s)->text(), u"nessuno"_s);
    QCOMPARE(designer().face()->appList()->count(), 3);
    // A second request brings the same windows forward.
    DesignerWindow* first = &designer();
    // A second open returns the same DesignerWindow instead of building a new one.
    m_designer->open();
    QCOMPARE(&designer(), first);
}

void TestModificator::captionsFollowTheLanguage_data() {
    QTest::addColumn<QString>("language");
    // Form3's title, Command1, Command3, Command9, Command10, Command13, Label2, Frame1, Text3.
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("IT") << u"IT"_s << QStringList{u"Modificator"_s, u"SU"_s,
                                                  u"SX"_s,          u"APPLICA"_s,
                                                  u"CANCELLA"_s,    u"Impostazioni di default"_s,
                                                  u"+ ALTO"_s,      u"Posizione  e Dimensioni"_s,
                                                  u"nessuno"_s};
    QTest::newRow("EN") << u"EN"_s << QStringList{u"Modificator"_s, u"UP"_s,
                                                  u"LEFT"_s,        u"OK"_s,
                                                  u"CANCEL"_s,      u"Restore factory settings"_s,
                                                  u"TALLER"_s,      u"Size and Position"_s,
                                                  u"None"_s};
}

void TestModificator::captionsFollowTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, captions);
    useLanguage(language);
    openDesigner();
    QStringList shown{modificator().windowTitle()};
    // The captions are gathered in the same order as the data column lists them.
    for (const char* name : {"Command1", "Command3", "Command9", "Command10", "Command13"})
        shown << modificator().findChild<QPushButton*>(QString::fromLatin1(name))->text();
    shown << modificator().findChild<QLabel*>(u"Label2"_s)->text()
          << modificator().findChild<QGroupBox*>(u"Frame1"_s)->title()
          << modificator().findChild<QLineEdit*>(u"Text3"_s)->text();
    QCOMPARE(shown, captions);
}

void TestModificator::englishModificatorShowsNoItalianCaption() {
    // Each call rebuilds the designer in one language and records every label, button and group
    // box caption by object name. It then closes with Command10, so the next call starts fresh.
    const auto captionsIn = [this](const QString& language) {
        useLanguage(language);
        openDesigner();
        QHash<QString, QString> captions;
        for (const QLabel* label : modificator().findChildren<QLabel*>())
            captions.insert(label->objectName(), label->text());
        for (const QAbstractButton* button : modificator().findChildren<QAbstractButton*>())
            captions.insert(button->objectName(), button->text());
        for (const QGroupBox* frame : modificator().findChildren<QGroupBox*>())
            captions.insert(frame->objectName(), frame->title());
        click("Command10");
        return captions;
    };
    const QHash<QString, QString> italian = captionsIn(u"IT"_s);
    const QHash<QString, QString> english = captionsIn(u"EN"_s);
    // Both languages must show the same number of named widgets.
    QCOMPARE(english.keys().size(), italian.keys().size());
    QStringList same;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        // The picker has a picture, the sizes a sign: the same in any language.
        const bool word = it->contains(QRegularExpression(u"\\w"_s));
        // Only captions holding a word character count. Any caption that is the same in both
        // languages is listed, so a failure prints each offending name with its text.
        if (word && *it == italian.value(it.key()))
            same << it.key() + u' ' + *it;
    }
    QCOMPARE(same, QStringList());
}

void TestModificator::pickNamesTheObjectAndBringsTheModificatorBack_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<Id>("object");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("shown");
    QTest::newRow("IT window") << u"IT"_s << Id::Window << u"form1"_s << u"Finestra principale"_s;
    QTest::newRow("EN window") << u"EN"_s << Id::Window << u"form1"_s << u"Main window"_s;
    QTest::newRow("IT extra") << u"IT"_s << Id::ExtraButton << u"command4"_s << u"Pulsante 3"_s;
    QTest::newRow("EN logo") << u"EN"_s << Id::Logo << u"picture9"_s << u"Logo Image"_s;
    QTest::newRow("IT list") << u"IT"_s << Id::AppList << u"list2"_s << u"Lista"_s;
}

void TestModificator::pickNamesTheObjectAndBringsTheModificatorBack() {
    QFETCH(QString, language);
    QFETCH(Id, object);
    QFETCH(QString, selected);
    QFETCH(QString, shown);
    useLanguage(language);
    openDesigner();
    // The modificator is hidden first, so the test shows that the pick brings it back.
    modificator().hide();
    pick(object);
    QCOMPARE(m_state.selectedObject, selected);
    QCOMPARE(modificator().findChild<QLineEdit*>(u"Text3"_s)->text(), shown);
    QVERIFY(modificator().isVisible());
}

void TestModificator::closeBoxesAndCancelKeepTheLayoutText_data() {
    QTest::addColumn<int>("how");
    // 0 closes the designer, 1 closes the modificator and 2 clicks Command10.
    QTest::newRow("designer close box") << 0;
    QTest::newRow("modificator close box") << 1;
    QTest::newRow("cancel") << 2;
}

void TestModificator::closeBoxesAndCancelKeepTheLayoutText() {
    QFETCH(int, how);
    m_project->setLayoutText(u"[CO1T]5\r\n"_s); // an earlier design, not yet saved
    openDesigner();
    QSignalSpy closed(m_designer.get(), &LayoutDesigner::closed);
    QSignalSpy applied(m_designer.get(), &LayoutDesigner::applied);
    // The designer shows that design, not the file's.
    QCOMPARE(face().controlGeometry(Id::InstallButton).top, 5.0);
    pick(Id::InstallButton);
    click("Command1");
    // The default step of 10 takes the top from 5 to -5. None of the three ways of closing may
    // keep this change.
    QCOMPARE(face().controlGeometry(Id::InstallButton).top, -5.0);

    if (how == 0)
        designer().close();
    else if (how == 1)
        modificator().close();
    else
        click("Command10");

    // The project still holds the earlier design, closed was emitted once and applied never.
    QCOMPARE(m_project->layoutText(), u"[CO1T]5\r\n"_s);
    QCOMPARE(closed.size(), 1);
    QCOMPARE(applied.size(), 0);
    QVERIFY(!m_designer->isOpen());
    QVERIFY(!m_state.layoutApply);
    QVERIFY(m_editor->isVisible());
    // Both windows go; nothing of them is left on screen.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Once deferred deletes are delivered, neither Form1 nor Form3 is left among the top-level
    // widgets.
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY(window->objectName() != u"Form1" && window->objectName() != u"Form3");
}

void TestModificator::applyReplacesTheLayoutText() {
    openDesigner();
    QSignalSpy closed(m_designer.get(), &LayoutDesigner::closed);
    QSignalSpy applied(m_designer.get(), &LayoutDesigner::applied);
    pick(Id::InstallButton);
    click("Command1");
    // UP took the install button's top from 88 to 78, and the applied block holds all 43 lines.
    const QString block = appliedBlock();
    QCOMPARE(layoutLineCount(block), 43);
    QCOMPARE(layoutValue(block, u"[CO1T]"_s), u"78"_s);
    QCOMPARE(closed.size(), 1);
    QCOMPARE(applied.size(), 1);
    // The block read from the project is exactly the one that applied carried.
    QCOMPARE(applied.first().first().toString(), block);
    QVERIFY(!m_state.layoutApply);
    QVERIFY(!m_designer->isOpen());
    QVERIFY(m_editor->isVisible());
}

void TestModificator::fileWithoutLayoutLinesGivesTheFullBlock() {
    // Opening the project: the open pass, then a save of what it kept.
    m_designer->captureLayout();
    // captureLayout, run without opening anything, fills a full 43-line block from the defaults,
    // such as [PI1L] 240 and [FO1H] 421.
    const QString block = m_project->layoutText();
    QCOMPARE(layoutLineCount(block), 43);
    QCOMPARE(layoutValue(block, u"[PI1L]"_s), u"240"_s);
    QCOMPARE(layoutValue(block, u"[FO1H]"_s), u"421"_s);

    // Writing that block and reading the file back keeps all 43 lines.
    writeProject(*m_dir, sampleConfig(), block);
    openFile();
    const ConfigReadResult saved = readConfig(m_dir->filePath(u"config.ini"_s));
    QVERIFY(saved.config);
    QCOMPARE(saved.config->layout.lines.size(), 43);
}

void TestModificator::openPassCapturesTheLayoutWithoutShowingAnything() {
    // The file holds only [CO4L] and [BKGR]. The pass keeps both and fills in the rest, such as
    // [CO4T] 264.
    writeProject(*m_dir, sampleConfig(), u"[CO4L]12\r\n[BKGR]pic.bmp"_s);
    openFile();
    // Records the name of every window that receives a Show event. Returning false lets every
    // event through.
    struct ShowWatch : QObject {
        QStringList shown;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show && watched->isWidgetType() &&
                static_cast<QWidget*>(watched)->isWindow())
                shown << watched->objectName();
            return false;
        }
    } watch;
    // The filter is installed on the application so it sees every object's events. It is removed
    // before the assertions and before the local watcher goes out of scope.
    qApp->installEventFilter(&watch);
    QSignalSpy closed(m_designer.get(), &LayoutDesigner::closed);
    m_designer->captureLayout();
    qApp->removeEventFilter(&watch);

    QCOMPARE(watch.shown, QStringList());
    QCOMPARE(layoutValue(m_project->layoutText(), u"[CO4L]"_s), u"12"_s);
    QCOMPARE(layoutValue(m_project->layoutText(), u"[CO4T]"_s), u"264"_s);
    QCOMPARE(layoutValue(m_project->layoutText(), u"[BKGR]"_s), u"pic.bmp"_s);
    QVERIFY(!m_state.layoutApply);
    QVERIFY(!m_designer->isOpen());
    QVERIFY(m_editor->isVisible());
    // closed is still emitted once, although no window was shown.
    QCOMPARE(closed.size(), 1);
}

void TestModificator::openPassNeedsNoFile() {
    // The pass works on the project as opened: the file is not read again.
    openFile();
    // Deleting the file after opening shows that the pass reads the opened project, not the disk.
    QFile::remove(m_dir->filePath(u"config.ini"_s));
    m_designer->captureLayout();
    QCOMPARE(layoutValue(m_project->layoutText(), u"[CO4T]"_s), u"264"_s);
    QVERIFY(!m_state.layoutApply);
}

void TestModificator::selectionSurvivesReopening() {
    openDesigner();
    pick(Id::ExploreButton);
    click("Command10");
    openDesigner();
    QCOMPARE(m_state.selectedObject, u"command2"_s);
    QCOMPARE(modificator().findChild<QLineEdit*>(u"Text3"_s)->text(), u"nessuno"_s);
    click("Command4");
    QCOMPARE(face().controlGeometry(Id::ExploreButton).left, 570.0);
}

void TestModificator::projectFileOfTheFilePanelIsRead() {
    // The pass reads a file with another name once that file is the one opened.
    const ConfigWriteResult written =
        writeConfig(sampleConfig(), u"[CO1T]7"_s, m_dir->filePath(u"Other.ini"_s));
    QVERIFY(written.ok);
    openFile(u"Other.ini"_s);
    m_designer->captureLayout();
    QCOMPARE(layoutValue(m_project->layoutText(), u"[CO1T]"_s), u"7"_s);
}

void TestModificator::aboutOpensTheEditorsAboutBox() {
    openDesigner();
    auto* about = designer().findChild<QAction*>(u"About"_s);
    QVERIFY(about);
    QCOMPARE(about->text(), u"About"_s);
    about->trigger();
    auto* box = designer().findChild<QDialog*>(u"frmAbout"_s);
    QVERIFY(box);
    QVERIFY(box->isVisible());
    // The about box is a non-modal dialog of the designer and calls nothing on the desktop.
    QVERIFY(!box->isModal());
    QVERIFY(m_desktop.calls().isEmpty());
}

void TestModificator::arrowsMoveByTheGrid() {
    openDesigner();
    pick(Id::InstallButton);
    click("Command1");
    // With the default step of 10, UP takes the top from 88 to 78.
    QCOMPARE(face().controlGeometry(Id::InstallButton), (FaceGeometry{560, 78, 57, 57}));
    click("Command3");
    click("Command5");
    click("Command8");
    // LEFT, TALLER and WIDER then give left 550 and a size of 67 x 67, and the button widget has
    // the same rectangle in whole pixels.
    QCOMPARE(face().controlGeometry(Id::InstallButton), (FaceGeometry{550, 78, 67, 67}));
    QCOMPARE(face().installButton()->geometry(), QRect(550, 78, 67, 67));

    pick(Id::Window);
    const WindowTwips before = designer().windowTwips();
    // For the window each step is 200 twips. UP, RIGHT and NARROWER change the top, the left and
    // the width, and the height stays.
    click("Command1");
    click("Command4");
    click("Command7");
    const WindowTwips after = designer().windowTwips();
    QCOMPARE(after.top, before.top - 200);
    QCOMPARE(after.left, before.left + 200);
    QCOMPARE(after.width, before.width - 200);
    QCOMPARE(after.height, before.height);
    const qreal ratio = designer().twipsPerPixel();
    // The frame's pixel width is the twips width divided by twipsPerPixel, rounded.
    QCOMPARE(designer().frameGeometry().width(), qRound(after.width / ratio));
}

void TestModificator::halfPixelGridIsWrittenRounded() {
    openDesigner();
    // A scroll value of 50 writes 50 into the grid field, which gives a step of 2.5.
    modificator().findChild<QScrollBar*>(u"HScroll1"_s)->setValue(50);
    pick(Id::InstallButton);
    click("Command1"); // 88 - 2.5
    QCOMPARE(face().controlGeometry(Id::InstallButton).top, 85.5);
    click("Command8");
    click("Command8"); // 57 + 5
    pick(Id::ExploreButton);
    click("Command2"); // 176 + 2.5
    const QString block = appliedBlock();
    // A half is written as its even neighbour: 85.5 gives 86 and 178.5 gives 178. The width of 62
    // needs no rounding.
    QCOMPARE(layoutValue(block, u"[CO1T]"_s), u"86"_s);
    QCOMPARE(layoutValue(block, u"[CO1W]"_s), u"62"_s);
    QCOMPARE(layoutValue(block, u"[CO2T]"_s), u"178"_s);
}

void TestModificator::zeroAndNegativeGrids() {
    openDesigner();
    pick(Id::TextPanel);
    const FaceGeometry start = face().controlGeometry(Id::TextPanel);
    // With a grid of 0, none of the eight arrows changes the text panel.
    setGrid(u"0"_s);
    for (const char* arrow : {"Command1", "Command2", "Command3", "Command4", "Command5",
                              "Command6", "Command7", "Command8"})
        click(arrow);
    QCOMPARE(face().controlGeometry(Id::TextPanel), start);

    setGrid(u"-200"_s);
    // A grid of -200 turns the arrows round: UP moves the panel down by 10 and RIGHT moves it left
    // by 10.
    click("Command1");
    click("Command4");
    QCOMPARE(face().controlGeometry(Id::TextPanel).top, start.top + 10);
    QCOMPARE(face().controlGeometry(Id::TextPanel).left, start.left - 10);
    pick(Id::Window);
    const WindowTwips before = designer().windowTwips();
    click("Command2");
    // For the window the same grid gives -200 twips, so DOWN raises the top by 200.
    QCOMPARE(designer().windowTwips().top, before.top - 200);
}

void TestModificator::gridThatIsNoNumberMovesNothing() {
    openDesigner();
    pick(Id::InstallButton);
    setGrid(u"dieci"_s);
    // The arrow shows this warning and leaves the button at its placement geometry.
    m_script->expectMessageBox(Answer::Ok, u"La griglia deve essere un numero."_s);
    click("Command2");
    QCOMPARE(face().controlGeometry(Id::InstallButton), kDesignerPlacement.controls[0].geometry);
    QCOMPARE(m_script->asked().last().title, u"ATTENZIONE"_s);
}

void TestModificator::nothingPickedShowsTheHint() {
    openDesigner();
    m_script->expectMessageBox(Answer::Ok, u"Clicca su un oggetto del menu per selezionarlo."_s);
    // TALLER with nothing picked shows a hint with an Ok button only.
    click("Command5");
    QCOMPARE(m_script->asked().last().title, u"ATTENZIONE"_s);
    QCOMPARE(m_script->asked().last().buttons, Prompts::Buttons::Ok);
}

void TestModificator::scrollBarWritesTheGrid() {
    openDesigner();
    auto* scroll = modificator().findChild<QScrollBar*>(u"HScroll1"_s);
    // The scroll bar runs from 50 to 1000 in pages of 100. A page step up from 200 writes 300 into
    // Text1.
    QCOMPARE(scroll->minimum(), 50);
    QCOMPARE(scroll->maximum(), 1000);
    QCOMPARE(scroll->value(), 200);
    QCOMPARE(scroll->pageStep(), 100);
    QCOMPARE(scroll->singleStep(), 1);
    scroll->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(modificator().findChild<QLineEdit*>(u"Text1"_s)->text(), u"300"_s);
    // The arrows read the field, not the bar.
    setGrid(u"400"_s);
    pick(Id::InstallButton);
    click("Command2");
    // The field's 400 gives a step of 20, so DOWN takes the top from 88 to 108, whatever the bar
    // shows.
    QCOMPARE(face().controlGeometry(Id::InstallButton).top, 108.0);
}

void TestModificator::listAndTextPanelExceptions() {
    openDesigner();
    pick(Id::AppList);
    click("Command5");
    // The list grows by the step plus 14, 24 in all, but shrinks by the step alone.
    QCOMPARE(face().controlGeometry(Id::AppList).height, 212.0 + 24);
    click("Command6");
    QCOMPARE(face().controlGeometry(Id::AppList).height, 212.0 + 24 - 10);

    FaceGeometry panel = face().controlGeometry(Id::TextPanel);
    panel.height = 15;
    QVERIFY(face().setControlGeometry(Id::TextPanel, panel));
    pick(Id::TextPanel);
    // A text panel 15 pixels high is refused a shrink of 10 and stays at 15.
    click("Command6");
    QCOMPARE(face().controlGeometry(Id::TextPanel).height, 15.0);

    FaceGeometry button = face().controlGeometry(Id::ExtraButton);
    button.height = 15;
    QVERIFY(face().setControlGeometry(Id::ExtraButton, button));
    pick(Id::ExtraButton);
    click("Command6");
    // A button 15 pixels high shrinks to 5. A second SHORTER would take it below zero, so it stays
    // at 5.
    QCOMPARE(face().controlGeometry(Id::ExtraButton).height, 5.0);
    click("Command6");
    QCOMPARE(face().controlGeometry(Id::ExtraButton).height, 5.0);
}

void TestModificator::resizingTheFramesCentresTheirPictures() {
    writePicture(m_dir->filePath(u"logo.bmp"_s), {100, 40}, Qt::yellow);
    writePicture(m_dir->filePath(u"default.bmp"_s), {50, 50}, Qt::cyan);
    openDesigner();
    pick(Id::AppPicture);
    const QPoint before = face().appPicture()->pos();
    click("Command2"); // a move does not centre
    QCOMPARE(face().appPicture()->pos(), before);
    click("Command8");
    click("Command8");
    // Two WIDER clicks add 20 to the frame, and the 50-pixel picture is centred again, which moves
    // it 10 to the right.
    QCOMPARE(face().appPicture()->pos(), before + QPoint(10, 0));
    pick(Id::Logo);
    click("Command5");
    click("Command5");
    // The 100 x 40 logo is centred in the taller frame: (625 - 100) / 2 = 262 and (106 - 40) / 2 =
    // 33.
    QCOMPARE(face().logo()->pos(), QPoint((625 - 100) / 2, (106 - 40) / 2));
}

void TestModificator::windowMovesOutOfRangeAreClampedAndReportedOnce() {
    openDesigner();
    pick(Id::Window);
    // A size the file cannot hold is refused, silently like a shrink below zero.
    const WindowTwips before = designer().windowTwips();
    // With a grid of 10000000, WIDER and TALLER would give sizes the file cannot hold, and both
    // are refused without a prompt.
    setGrid(u"10000000"_s);
    click("Command8");
    click("Command5");
    QCOMPARE(designer().windowTwips(), before);
    setGrid(u"20000"_s);
    // With a grid of 20000, two RIGHT and two DOWN clicks push the left and the top past what the
    // file holds. Apply writes 32767 for both and warns once, naming both keys.
    click("Command4");
    click("Command4");
    click("Command2");
    click("Command2");
    m_script->expectMessageBox(Answer::Ok, u"fuori dai limiti del file"_s);
    const QString block = appliedBlock();
    QCOMPARE(layoutValue(block, u"[FO1L]"_s), u"32767"_s);
    QCOMPARE(layoutValue(block, u"[FO1T]"_s), u"32767"_s);
    QVERIFY(m_script->asked().last().text.contains(u"[FO1T], [FO1L]"_s));
    QCOMPARE(m_script->asked().size(), 1);
}

void TestModificator::coloursGoThroughTheColourDialog() {
    openDesigner();
    pick(Id::InstallButton);
    // The first colour dialog returns a colour and the second is cancelled.
    m_script->expectColour(QColor(0x10, 0x20, 0x30)).expectColour(std::nullopt);
    click("Command11");
    // The stored value has red in the low byte: 0x10, 0x20, 0x30 become 0x302010, and pure blue
    // below becomes 0xFF0000.
    QCOMPARE(face().backColour(Id::InstallButton), ConfigColour(0x302010));
    // Sixteen black custom colours, starting from black, every time.
    const ScriptedPrompts::Asked& asked = m_script->asked().last();
    QCOMPARE(asked.initialColour, QColor(Qt::black));
    QCOMPARE(asked.customColours, QList<QColor>(16, QColor(Qt::black)));
    click("Command11"); // cancelled
    QCOMPARE(face().backColour(Id::InstallButton), ConfigColour(0x302010));

    pick(Id::Window);
    m_script->expectColour(QColor(0, 0, 255));
    click("Command11");
    QCOMPARE(face().windowColour(), ConfigColour(0xFF0000));
    const QString block = appliedBlock();
    QCOMPARE(layoutValue(block, u"[CO1C]"_s), QString::number(0x302010));
    QCOMPARE(layoutValue(block, u"[FO1C]"_s), QString::number(0xFF0000));
}

void TestModificator::textColourOnlyForListAndTextPanel() {
    openDesigner();
    // Nothing picked: the dialog shows, nothing changes, nothing is said.
    m_script->expectColour(QColor(Qt::red));
    // With nothing picked the dialog is still asked, and nothing changes.
    click("Command12");
    pick(Id::InstallButton);
    m_script->expectColour(QColor(Qt::red));
    click("Command12");
    // A button takes no text colour: it stays 0 after red is chosen.
    QCOMPARE(face().textColour(Id::InstallButton), ConfigColour(0));
    pick(Id::AppList);
    m_script->expectColour(QColor(Qt::red));
    click("Command12");
    QCOMPARE(face().textColour(Id::AppList), ConfigColour(0x0000FF));
    pick(Id::TextPanel);
    m_script->expectColour(QColor(Qt::green));
    click("Command12");
    const QString block = appliedBlock();
    QCOMPARE(layoutValue(block, u"[LS2F]"_s), QString::number(0x0000FF));
    QCOMPARE(layoutValue(block, u"[TX1F]"_s), QString::number(0x00FF00));
    QCOMPARE(layoutValue(block, u"[CO1C]"_s), u"12632256"_s);
}

void TestModificator::backgroundPictureInASubfolderIsStoredRelative() {
    const QString picture = writePicture(m_dir->filePath(u"sub/name.bmp"_s), {64, 48}, Qt::red);
    writeProject(*m_dir, sampleConfig(), u"[BKGR]old.bmp"_s);
    openFile();
    openDesigner();
    auto* field = modificator().findChild<QLineEdit*>(u"Text2"_s);
    QCOMPARE(field->text(), u"old.bmp"_s);

    // The first open-file prompt is cancelled, which keeps old.bmp. The second returns the picture
    // in sub.
    m_script->expectOpenFile(std::nullopt).expectOpenFile(picture);
    click("Command15"); // cancelled
    QCOMPARE(field->text(), u"old.bmp"_s);
    click("Command15");
    const ScriptedPrompts::Asked& asked = m_script->asked().last();
    QCOMPARE(asked.file.title, u"Scegli un'immagine per il background"_s);
    QCOMPARE(asked.file.initialFolder, m_project->folder());
    // The dialog offers six filters: the fourth is for metafiles and the last for all files.
    QCOMPARE(asked.file.filters.size(), 6);
    QCOMPARE(asked.file.filters.last().description, u"Tutti i file (*.*)"_s);
    QCOMPARE(asked.file.filters.at(3).patterns, u"*.wmf;*.emf"_s);
    // The path is stored relative to the project folder, with a backslash.
    QCOMPARE(field->text(), u"sub\\name.bmp"_s);
    QCOMPARE(face().picture(FacePicture::Background).size(), QSize(64, 48));

    const QString block = appliedBlock();
    QCOMPARE(layoutValue(block, u"[BKGR]"_s), u"sub\\name.bmp"_s);
    ConfigFile config = sampleConfig();
    writeProject(*m_dir, config, block);
    openFile();
    const ConfigReadResult saved = readConfig(m_dir->filePath(u"config.ini"_s));
    // Read back from the file, the background is the layout's last line.
    QCOMPARE(saved.config->layout.lines.last().value, u"sub\\name.bmp"_s);
}

void TestModificator::backgroundThatIsNoPictureIsRefused() {
    // The file has a picture's extension but holds text. It is refused with a warning, and the
    // field stays empty.
    writeText(m_dir->filePath(u"notes.bmp"_s), "not a picture");
    openDesigner();
    m_script->expectOpenFile(m_dir->filePath(u"notes.bmp"_s))
        .expectMessageBox(Answer::Ok, u"non è un'immagine"_s);
    click("Command15");
    QCOMPARE(modificator().findChild<QLineEdit*>(u"Text2"_s)->text(), QString());
}

void TestModificator::backgroundOutsideTheProjectKeepsItsFullPath() {
    QTemporaryDir elsewhere;
    const QString picture = writePicture(elsewhere.filePath(u"far.bmp"_s), {8, 8}, Qt::blue);
    openDesigner();
    m_script->expectOpenFile(picture).expectInputBox(std::nullopt); // copy refused
    click("Command15");
    // Not cut down to a name that would point into the project folder.
    QCOMPARE(modificator().findChild<QLineEdit*>(u"Text2"_s)->text(),
             QDir::toNativeSeparators(picture));
    // Although the full path is kept, the picture is still loaded.
    QCOMPARE(face().picture(FacePicture::Background).size(), QSize(8, 8));
}

void TestModificator::factoryRestoreThenApply() {
    writeProject(*m_dir, sampleConfig(), u"[BKGR]old.bmp\r\n[CO1T]3"_s);
    openFile();
    openDesigner();
    m_script->expectMessageBox(Answer::Ok,
                               u"Vuoi tornare alle impostazioni definite per default ?"_s);
    click("Command13");
    const ScriptedPrompts::Asked& asked = m_script->asked().last();
    // The title is checked as asked, trailing space included, with OK and Cancel buttons.
    QCOMPARE(asked.title, u"Attenzione "_s);
    QCOMPARE(asked.buttons, Prompts::Buttons::OkCancel);
    // Confirming the restore also clears the background field.
    QCOMPARE(modificator().findChild<QLineEdit*>(u"Text2"_s)->text(), QString());

    const QString block = appliedBlock();
    // The factory values include a window width of 619 and a window height that depends on the
    // editor's frame height. The block ends with an empty [BKGR].
    QCOMPARE(layoutValue(block, u"[FO1W]"_s), u"619"_s);
    QCOMPARE(layoutValue(block, u"[FO1H]"_s), QString::number(422 - m_state.frameHeight));
    QCOMPARE(layoutValue(block, u"[FO1T]"_s), u"100"_s);
    QCOMPARE(layoutValue(block, u"[CO1T]"_s), u"298"_s);
    QCOMPARE(layoutValue(block, u"[PI1C]"_s), u"0"_s);
    QVERIFY(block.endsWith(u"\r\n[BKGR]\r\n"_s));
}

void TestModificator::factoryRestoreNeedsConfirmation() {
    openDesigner();
    m_script->expectMessageBox(Answer::Cancel, u"Vuoi tornare"_s);
    click("Command13");
    // Cancel leaves the install button at its placement geometry.
    QCOMPARE(face().controlGeometry(Id::InstallButton), kDesignerPlacement.controls[0].geometry);
}

void TestModificator::modificatorStepsDownAroundEveryPrompt() {
    writePicture(m_dir->filePath(u"back.bmp"_s), {8, 8}, Qt::red);
    openDesigner();
    // Five answers, one for each click below, in the same order.
    m_script
        ->expectMessageBox(Answer::Ok) // the hint
        .expectColour(std::nullopt)    // back colour
        .expectColour(std::nullopt)    // text colour
        .expectOpenFile(m_dir->filePath(u"back.bmp"_s))
        .expectMessageBox(Answer::Cancel); // factory
    // Its native window stays the same one, on screen throughout.
    const QWindow* native = modificator().windowHandle();
    QVERIFY(native);
    int hidden = 0;
    // The counter is parented to the modificator, so it goes with it. It counts Hide events while
    // the prompts come and go.
    auto* watch = new EventCounter(QEvent::Hide, &hidden, &modificator());
    modificator().installEventFilter(watch);
    click("Command1");
    click("Command11");
    click("Command12");
    click("Command15");
    click("Command13");
    // The modificator was not topmost during any of the five prompts.
    QCOMPARE(m_prompts->modificatorTopmost, QList<bool>(5, false));
    // And takes its place again each time.
    QVERIFY(topmost::isTopmost(modificator()));
    QVERIFY(modificator().isVisible());
    QCOMPARE(modificator().windowHandle(), native);
    // It was never hidden: stepping down and back kept the same native window on screen.
    QCOMPARE(hidden, 0);
}

void TestModificator::modificatorStandsBesideTheDesigner_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("designer");
    QTest::addColumn<QRect>("control");
    QTest::addColumn<QPoint>("expected");
    // The modificator is 200 x 300.
    QTest::newRow("room on the right") << QRect(0, 0, 1600, 900) << QRect(100, 50, 640, 480)
                                       << QRect(200, 100, 50, 50) << QPoint(748, 50);
    // In the first row, 748 is 8 pixels past the designer's right edge at 740, level with its top.
    // At the right edge there is no room on that side, so the modificator goes 8 pixels left of
    // the designer: 900 - 8 - 200 = 692.
    QTest::newRow("designer at the right edge")
        << QRect(0, 0, 1600, 900) << QRect(900, 50, 640, 480) << QRect(1000, 100, 50, 50)
        << QPoint(692, 50);
    // With no room beside the designer, the modificator sits in the screen's bottom-right corner,
    // at 800 - 200 and 600 - 300, below the control, which ends at 69.
    QTest::newRow("no room beside: off the control, least over the designer")
        << QRect(0, 0, 800, 600) << QRect(0, 0, 700, 500) << QRect(560, 10, 60, 60)
        << QPoint(600, 300);
}

void TestModificator::modificatorStandsBesideTheDesigner() {
    QFETCH(QRect, screen);
    QFETCH(QRect, designer);
    QFETCH(QRect, control);
    QFETCH(QPoint, expected);
    const QSize size(200, 300);
    const QPoint placed = modificatorPosition(designer, size, screen, control);
    QCOMPARE(placed, expected);
    // In every case the modificator must fit the screen and must not cover the control.
    QVERIFY(screen.contains(QRect(placed, size)));
    QVERIFY(!QRect(placed, size).intersects(control));
}

void TestModificator::modificatorOpensBesideTheDesigner() {
    // A designer in the screen's corner, with room beside it.
    writeProject(*m_dir, sampleConfig(), u"[FO1T]0\r\n[FO1L]0\r\n[FO1W]300\r\n[FO1H]250"_s);
    openFile();
    openDesigner();
    const QRect screen = designer().screen()->availableGeometry();
    QVERIFY(screen.contains(modificator().frameGeometry()));
    QVERIFY(!modificator().frameGeometry().intersects(designer().frameGeometry()));
    // The same must hold after picking each kind of object: a button, a picture frame, the list
    // and the window.
    for (const Id object : {Id::InstallButton, Id::AppPicture, Id::AppList, Id::Window}) {
        pick(object);
        QVERIFY(screen.contains(modificator().frameGeometry()));
        QVERIFY(!modificator().frameGeometry().intersects(designer().frameGeometry()));
    }
}

QTEST_MAIN(TestModificator)
#include "test_modificator.moc"
