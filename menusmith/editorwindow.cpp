/*
 * Builds and runs the editor's main window: a column of radio selectors beside five panels, one
 * shown at a time, a File, Edit, Project and Help menu bar, hidden fields mirroring the current
 * record and layout text, and the layout designer. The window holds the Project, the
 * ProjectHistory with its undo stack, the EditorState and the texts as members. The panels and the
 * designer receive references to them. Editing a record locks the selectors, most menu items, the
 * designer button and undo and redo through setEditing. Panels other than File are refused until
 * the project has a file.
 */
#include "editorwindow.h"

#include "categoriespanel.h"
#include "databasepanel.h"
#include "iconspanel.h"
// layoutdesigner.h needs its two windows complete.
#include "designerwindow.h"
#include "layoutdesigner.h"
#include "modificatorwindow.h"
#include "publishwindow.h"
#include "recentprojects.h"
#include "recordlisttools.h"
#include "textpanel.h"

#include <accessiblenames.h>
#include <clickablelabel.h>
#include <fitscrollarea.h>
#include <framemeasure.h>
#include <prompts.h>

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QUndoStack>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// m_panels and m_selectors both hold this many entries in the same order, File, Text, Icons,
// Database, Categories, and are indexed by int(Panel).
constexpr int panelCount = 5;

// The object name doubles as the text key, so applyCaptions can find and retitle the button later.
QPushButton* makeButton(const UiTexts& texts, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(texts.text(name), parent);
    button->setObjectName(name);
    return button;
}

} // namespace

// With an empty programFolder, the executable's folder is used.
EditorWindow::EditorWindow(const QString& language, Prompts& prompts, Desktop& desktop,
                           const QString& programFolder, QWidget* parent)
    : QMainWindow(parent)
    , m_texts(language)
    , m_prompts(prompts)
    , m_desktop(desktop)
    , m_programFolder(programFolder.isEmpty() ? QCoreApplication::applicationDirPath()
                                              : programFolder) {
    // Start-up: the frame is measured on the small window Form5 before the
    // main window shows; then language, tooltips, the editor-wide values and
    // the File panel.
    m_state.frameHeight = measureFrameHeight(u"Form5"_s);
    m_state.editorLanguage = m_texts.language();
    m_state.currentRecord = -1;

    setObjectName(u"Form2"_s);
    showTitle();
    buildWindow();
    buildMenus();
    connectProject();
    applyCaptions();
    applyTooltips();
    accessibility::prepareWindow(this, {{u"List1"_s, m_texts.text(u"Option5")}});
    // Made after the captions: its windows carry control names of their own.
    m_designer =
        std::make_unique<LayoutDesigner>(m_project, m_state, m_texts, m_prompts, m_desktop, this);
    // An applied visit is one step of the history; a cancelled one is none.
    connect(m_designer.get(), &LayoutDesigner::applied, &m_history, &ProjectHistory::setLayoutText);
    statusBar()->setObjectName(u"Form2StatusBar"_s);
    // The designed size, or what the record form needs when that is more:
    // measured with every caption in place and every panel still shown.
    resize(boundedToScreen(this, QSize(760, 560).expandedTo(sizeHint())));
    // File is the only panel allowed before a project has a file.
    selectPanel(Panel::File);
}

EditorWindow::~EditorWindow() {
    // A Publish still running ends between two files, as its Stop would.
    delete m_publishWindow.data();
    // The designer holds references to the project and state, so it is released while they still
    // exist.
    m_designer.reset();
    // The panels go while the project they show is still there.
    delete takeCentralWidget();
}

// Selectors are created in panel order, so selector i always shows Panel(i).
void EditorWindow::buildWindow() {
    // On a small screen or at a large scale the panels scroll.
    auto* scroller = new FitScrollArea(this);
    scroller->setFocusPolicy(Qt::NoFocus);
    auto* central = new QWidget(scroller);
    central->setObjectName(u"Form2Client"_s);
    scroller->setWidget(central);
    setCentralWidget(scroller);

    auto* selectors = new QVBoxLayout;
    const QStringList selectorNames{u"Option1"_s, u"Option2"_s, u"Option3"_s, u"Option4"_s,
                                    u"Option5"_s};
    for (int i = 0; i < panelCount; ++i) {
        auto* option = new QRadioButton(m_texts.text(selectorNames[i]), central);
        option->setObjectName(selectorNames[i]);
        // i is captured by value, so each option selects its own panel.
        connect(option, &QRadioButton::clicked, this, [this, i] { selectPanel(Panel(i)); });
        selectors->addWidget(option);
        m_selectors.append(option);
    }
    selectors->addSpacing(12);
    m_designerButton = makeButton(m_texts, u"Command13"_s, central);
    connect(m_designerButton, &QPushButton::clicked, this, &EditorWindow::openDesigner);
    selectors->addWidget(m_designerButton);
    auto* help = makeButton(m_texts, u"Command25"_s, central);
    connect(help, &QPushButton::clicked, this, &EditorWindow::openHelp);
    selectors->addWidget(help);
    selectors->addStretch();
    auto* web = new ClickableLabel(m_texts.text(u"Label28"), central);
    web->setObjectName(u"Label28"_s);
    // Both labels open their link through openLink, keyed by their own name.
    connect(web, &ClickableLabel::clicked, this, [this] { openLink(u"Label28"_s); });
    selectors->addWidget(web);
    auto* mail = new ClickableLabel(m_texts.text(u"Label15"), central);
    mail->setObjectName(u"Label15"_s);
    connect(mail, &ClickableLabel::clicked, this, [this] { openLink(u"Label15"_s); });
    selectors->addWidget(mail);

    m_textPanel = new TextPanel(m_history, m_texts, central);
    m_iconsPanel = new IconsPanel(m_history, m_texts, m_prompts, central);

    auto* databaseFrame = new QGroupBox(central);
    databaseFrame->setObjectName(u"Frame4"_s);
    m_database = new DatabasePanel(m_history, m_state, m_texts, m_prompts, databaseFrame);
    (new QVBoxLayout(databaseFrame))->addWidget(m_database);
    // RecordListTools works over the database panel and also runs the folder import from the File
    // menu.
    m_recordTools = new RecordListTools(*m_database, m_history, m_state, m_texts, m_prompts);

    auto* categoriesFrame = new QGroupBox(central);
    categoriesFrame->setObjectName(u"Frame16"_s);
    m_categories = new CategoriesPanel(m_history, m_texts, m_prompts, categoriesFrame);
    (new QVBoxLayout(categoriesFrame))->addWidget(m_categories);

    // This order must match the selectors and the Panel values, because selectPanel and
    // currentPanel index it by int(panel).
    m_panels = {buildFilePanel(), m_textPanel, m_iconsPanel, databaseFrame, categoriesFrame};

    // Hidden views of the current record's index and of the layout lines.
    m_currentRecord = new QLineEdit(QString::number(m_state.currentRecord), central);
    m_currentRecord->setObjectName(u"Text17"_s);
    m_currentRecord->hide();
    m_layoutText = new QPlainTextEdit(m_project.layoutText(), central);
    m_layoutText->setObjectName(u"Text19"_s);
    m_layoutText->setReadOnly(true);
    m_layoutText->hide();

    auto* layout = new QGridLayout(central);
    layout->addLayout(selectors, 0, 0);
    // Every panel shares cell (0,1); selectPanel keeps only one of them visible.
    for (QWidget* panel : m_panels)
        layout->addWidget(panel, 0, 1);
    layout->setColumnStretch(1, 1);
}

QWidget* EditorWindow::buildFilePanel() {
    // The panel's parent is the central widget, reached through the designer button, which
    // buildWindow creates before calling this.
    auto* panel = new QGroupBox(m_designerButton->parentWidget());
    panel->setObjectName(u"Frame3"_s);
    auto* layout = new QVBoxLayout(panel);

    auto* buttons = new QHBoxLayout;
    auto* newButton = makeButton(m_texts, u"Command2"_s, panel);
    auto* openButton = makeButton(m_texts, u"Command1"_s, panel);
    auto* saveButton = makeButton(m_texts, u"Command10"_s, panel);
    connect(newButton, &QPushButton::clicked, this, &EditorWindow::newProject);
    connect(openButton, &QPushButton::clicked, this, &EditorWindow::openProject);
    connect(saveButton, &QPushButton::clicked, this, &EditorWindow::saveProject);
    buttons->addWidget(newButton);
    buttons->addWidget(openButton);
    buttons->addWidget(saveButton);
    layout->addLayout(buttons);

    auto* pathFrame = new QGroupBox(m_texts.text(u"Frame5"), panel);
    pathFrame->setObjectName(u"Frame5"_s);
    m_projectPath = new QLineEdit(pathFrame);
    m_projectPath->setObjectName(u"Text18"_s);
    m_projectPath->setReadOnly(true);
    (new QVBoxLayout(pathFrame))->addWidget(m_projectPath);
    layout->addWidget(pathFrame);
    layout->addWidget(buildEncodingFrame(panel));

    auto* hint = new QLabel(m_texts.text(u"Label26"), panel);
    hint->setObjectName(u"Label26"_s);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    layout->addStretch();

    auto* bottom = new QHBoxLayout;
    auto* testButton = makeButton(m_texts, u"Command22"_s, panel);
    connect(testButton, &QPushButton::clicked, this, &EditorWindow::testRun);
    auto* exitButton = makeButton(m_texts, u"Command3"_s, panel);
    connect(exitButton, &QPushButton::clicked, this, &EditorWindow::exitEditor);
    bottom->addWidget(testButton);
    bottom->addStretch();
    bottom->addWidget(exitButton);
    layout->addLayout(bottom);
    return panel;
}

void EditorWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(u"Form2MenuBar"_s);
    const auto addMenu = [&](const QString& name) {
        QMenu* menu = bar->addMenu(m_texts.text(name));
        menu->setObjectName(name);
        return menu;
    };
    const auto addItem = [&](QMenu* menu, const QString& name, const QKeySequence& key,
                             auto handler) {
        QAction* action = menu->addAction(m_texts.text(name));
        action->setObjectName(name);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    const auto addSeparator = [](QMenu* menu, const QString& name) {
        menu->addSeparator()->setObjectName(name);
    };

    QMenu* file = addMenu(u"file"_s);
    addItem(file, u"nuovo"_s, QKeySequence(u"Ctrl+N"_s), &EditorWindow::newProject);
    addItem(file, u"load"_s, QKeySequence(u"Ctrl+A"_s), &EditorWindow::openProject);
    m_recentMenu = file->addMenu(m_texts.text(u"mnuRecent"));
    m_recentMenu->setObjectName(u"mnuRecent"_s);
    m_recentMenu->menuAction()->setObjectName(u"mnuRecent"_s);
    // The recent list is refilled each time the menu opens.
    connect(m_recentMenu, &QMenu::aboutToShow, this, &EditorWindow::showRecentProjects);
    addSeparator(file, u"fileSeparatorOpen"_s);
    QAction* saveItem =
        addItem(file, u"save"_s, QKeySequence(u"Ctrl+S"_s), &EditorWindow::saveProject);
    QAction* saveAsItem =
        addItem(file, u"saveAs"_s, QKeySequence(u"Ctrl+Shift+S"_s), &EditorWindow::saveProjectAs);
    QAction* importItem = addItem(file, u"mnuImportFolder"_s, QKeySequence(), [this] {
        selectPanel(Panel::Database);
        m_recordTools->folderImport().run();
    });
    addSeparator(file, u"fileSeparatorSave"_s);
    QAction* testItem =
        addItem(file, u"testamenu2"_s, QKeySequence(u"Ctrl+T"_s), &EditorWindow::testRun);
    addSeparator(file, u"fileSeparatorTest"_s);
    addItem(file, u"esci"_s, QKeySequence(u"Ctrl+Q"_s), &EditorWindow::exitEditor);

    buildEditMenu();

    QMenu* project = addMenu(u"Progetto"_s);
    const auto panelItem = [&](const QString& name, const QString& key, Panel panel) {
        QAction* action =
            addItem(project, name, QKeySequence(key), [this, panel] { selectPanel(panel); });
        m_panelActions.append(action);
        return action;
    };
    // F1 is the guide's, as everywhere else.
    panelItem(u"file2"_s, QString(), Panel::File);
    panelItem(u"Configurazionetesto"_s, u"F2"_s, Panel::Text);
    panelItem(u"icone"_s, u"F3"_s, Panel::Icons);
    panelItem(u"categorie"_s, u"F4"_s, Panel::Categories);
    panelItem(u"database"_s, u"F5"_s, Panel::Database);
    QAction* designerItem =
        addItem(project, u"AspettoGrafico"_s, QKeySequence(u"F6"_s), &EditorWindow::openDesigner);
    QAction* checkItem =
        addItem(project, u"CheckDisc"_s, QKeySequence(u"F7"_s), &EditorWindow::checkDisc);
    QAction* publishItem =
        addItem(project, u"PrepareDisc"_s, QKeySequence(), &EditorWindow::prepareDisc);

    QMenu* help = addMenu(u"Help"_s);
    addItem(help, u"Readme"_s, QKeySequence(u"F1"_s), &EditorWindow::openHelp);
    addItem(help, u"Aboutbox"_s, QKeySequence(), &EditorWindow::showAbout);
    addSeparator(help, u"helpSeparatorAbout"_s);
    addItem(help, u"Emailme"_s, QKeySequence(), [this] { openLink(u"Emailme"_s); });
    addItem(help, u"suggerimenti"_s, QKeySequence(), [this] { openLink(u"suggerimenti"_s); });
    addSeparator(help, u"helpSeparatorLinks"_s);
    addItem(help, u"WebPage"_s, QKeySequence(), [this] { openLink(u"WebPage"_s); });
    addItem(help, u"Aggiornamenti"_s, QKeySequence(), [this] { openLink(u"Aggiornamenti"_s); });

    // New, Open and Exit stay available while a record is edited.
    m_lockedActions = m_panelActions;
    m_lockedActions << saveItem << saveAsItem << importItem << testItem << designerItem << checkItem
                    << publishItem;
}

void EditorWindow::buildEditMenu() {
    QMenu* edit = menuBar()->addMenu(m_texts.text(u"Modifica"));
    edit->setObjectName(u"Modifica"_s);
    QUndoStack& stack = m_history.stack();
    m_undoAction = edit->addAction(m_texts.text(u"mnuUndo"));
    m_undoAction->setObjectName(u"mnuUndo"_s);
    m_undoAction->setShortcut(QKeySequence(u"Ctrl+Z"_s));
    connect(m_undoAction, &QAction::triggered, &stack, &QUndoStack::undo);
    m_redoAction = edit->addAction(m_texts.text(u"mnuRedo"));
    m_redoAction->setObjectName(u"mnuRedo"_s);
    // Redo answers to both Ctrl+Shift+Z and Ctrl+Y.
    m_redoAction->setShortcuts({QKeySequence(u"Ctrl+Shift+Z"_s), QKeySequence(u"Ctrl+Y"_s)});
    connect(m_redoAction, &QAction::triggered, &stack, &QUndoStack::redo);
    connect(&stack, &QUndoStack::indexChanged, this, &EditorWindow::showUndoActions);
    connect(&stack, &QUndoStack::cleanChanged, this, &EditorWindow::showUndoActions);
    // The stack's index and clean signals keep both items current; this call sets them for the
    // empty stack.
    showUndoActions();
}

void EditorWindow::showUndoActions() {
    // Not while a record is edited: its form would no longer match the project.
    const QUndoStack& stack = m_history.stack();
    m_undoAction->setEnabled(stack.canUndo() && !m_editing);
    // The step's own text fills the %1 of mnuUndoStep; with nothing to undo, the plain mnuUndo
    // text returns.
    m_undoAction->setText(stack.canUndo() ? m_texts.text(u"mnuUndoStep").arg(stack.undoText())
                                          : m_texts.text(u"mnuUndo"));
    m_redoAction->setEnabled(stack.canRedo() && !m_editing);
    m_redoAction->setText(stack.canRedo() ? m_texts.text(u"mnuRedoStep").arg(stack.redoText())
                                          : m_texts.text(u"mnuRedo"));
}

void EditorWindow::showTitle() {
    // "mydisc — Menusmith", with Qt's marker while changes are unsaved.
    const QString name = m_texts.text(u"Form2");
    if (!m_project.hasFile()) {
        setWindowTitle(name);
    } else {
        const QString folder = QFileInfo(m_project.file()).absoluteDir().dirName();
        // [*] marks where Qt shows its modified marker while windowModified is true.
        setWindowTitle(folder + u"[*] \u2014 "_s + name);
    }
    setWindowModified(m_project.isModified());
}

void EditorWindow::connectProject() {
    connect(m_database, &DatabasePanel::editingChanged, this, &EditorWindow::setEditing);
    connect(m_database, &DatabasePanel::currentRecordShown, this,
            [this](int record) { m_currentRecord->setText(QString::number(record)); });
    connect(&m_project, &Project::fileChanged, m_projectPath, &QLineEdit::setText);
    connect(&m_project, &Project::layoutTextChanged, m_layoutText, &QPlainTextEdit::setPlainText);
    connect(&m_project, &Project::encodingChanged, this, &EditorWindow::showEncoding);
    connect(&m_project, &Project::fileChanged, this, &EditorWindow::showTitle);
    // The modified flag drives the title's marker directly; fileChanged rebuilds the title itself.
    connect(&m_project, &Project::modifiedChanged, this, &QWidget::setWindowModified);
    const auto tell = [this](const QString& message) {
        // Messages from the database and categories panels show in the status bar for
        // statusMessageTime.
        statusBar()->showMessage(message, statusMessageTime);
    };
    connect(m_database, &DatabasePanel::statusMessage, this, tell);
    connect(m_categories, &CategoriesPanel::statusMessage, this, tell);
}

// Every caption of the window comes from the language table, the embedded
// panels' controls included, so both languages show the same set.
void EditorWindow::applyCaptions() {
    // Form2 is skipped because it is the title, which showTitle sets. An empty caption is skipped
    // so it never blanks a control. Every child carrying the key as its name gets the caption.
    const QStringList keys = UiTexts::textKeys();
    for (const QString& key : keys) {
        if (key == u"Form2")
            continue;
        const QString& caption = m_texts.text(key);
        if (caption.isEmpty())
            continue;
        for (QWidget* widget : findChildren<QWidget*>(key)) {
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                button->setText(caption);
            else if (auto* label = qobject_cast<QLabel*>(widget))
                label->setText(caption);
            else if (auto* frame = qobject_cast<QGroupBox*>(widget))
                frame->setTitle(caption);
        }
    }
}

void EditorWindow::applyTooltips() {
    const QList<std::pair<const char16_t*, const char16_t*>> tips{
        {u"Command12", u"tipPicture"},  {u"Command23", u"tipZip"},
        {u"Command24", u"tipZip"},      {u"Command20", u"tipInternet"},
        {u"Command21", u"tipInternet"}, {u"Command11", u"tipProgram"},
        {u"Command14", u"tipProgram"},  {u"Command26", u"tipAnyFile"},
        {u"Command27", u"tipAnyFile"}};
    // Several buttons share one tip, and findChildren sets it on every child of each name.
    for (const auto& [control, tip] : tips) {
        for (QWidget* widget : findChildren<QWidget*>(QString::fromUtf16(control)))
            widget->setToolTip(m_texts.text(tip));
    }
    // The arrows that move a record or a category show no caption.
    for (const QString& name : {u"Command8"_s, u"Command33"_s})
        findChild<QWidget*>(name)->setToolTip(m_texts.text(u"tipMoveUp"));
    for (const QString& name : {u"Command9"_s, u"Command32"_s})
        findChild<QWidget*>(name)->setToolTip(m_texts.text(u"tipMoveDown"));
    // Every cancel button named Command99 gets the same caption.
    for (auto* cancel : findChildren<QAbstractButton*>(u"Command99"_s))
        cancel->setText(m_texts.text(u"txtCancelCaps"));
}

// Returns the first panel not hidden, or File when every panel is hidden.
EditorWindow::Panel EditorWindow::currentPanel() const {
    for (int i = 0; i < panelCount; ++i) {
        if (!m_panels[i]->isHidden())
            return Panel(i);
    }
    return Panel::File;
}

// Without a project file, any panel but File is refused: File is checked and shown instead, then
// the user is told to open or create a project. F4 before opening a project, for example, leaves
// File showing.
void EditorWindow::selectPanel(Panel panel) {
    const bool refused = panel != Panel::File && !m_project.hasFile();
    const int shown = refused ? int(Panel::File) : int(panel);
    // Checking the shown selector also undoes the click on a refused one.
    m_selectors[shown]->setChecked(true);
    for (int i = 0; i < panelCount; ++i)
        m_panels[i]->setVisible(i == shown);
    if (refused)
        m_prompts.messageBox(m_texts.text(u"txtOpenOrCreate"), m_texts.text(u"txtAttention"),
                             Prompts::Buttons::Ok, Prompts::Icon::None, Prompts::Answer::Ok);
}

void EditorWindow::setEditing(bool editing) {
    for (QRadioButton* selector : std::as_const(m_selectors))
        selector->setEnabled(!editing);
    for (QAction* action : std::as_const(m_lockedActions))
        action->setEnabled(!editing);
    m_designerButton->setEnabled(!editing);
    // The hidden record field is refreshed from the state at both the start and the end of an
    // edit.
    m_currentRecord->setText(QString::number(m_state.currentRecord));
    // The flag is set before showUndoActions, which reads it.
    m_editing = editing;
    showUndoActions();
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    // Once confirmed, the flag stays set, so a later close does not ask again. An accepted close
    // also quits the application.
    if (m_exitConfirmed || askSaveChanges()) {
        m_exitConfirmed = true;
        event->accept();
        QCoreApplication::quit();
        return;
    }
    event->ignore();
}

// An OK-only box with no icon, titled txtAttention.
void EditorWindow::message(const QString& text) {
    m_prompts.messageBox(text, m_texts.text(u"txtAttention"), Prompts::Buttons::Ok,
                         Prompts::Icon::None, Prompts::Answer::Ok);
}
