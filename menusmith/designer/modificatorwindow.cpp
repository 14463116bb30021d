/*
 * Builds the tool window that nudges, resizes and colours the layout object last picked in the
 * designer, and holds its background picture path. The constructor builds the named controls,
 * captions them from the editor language's table and sets up the grid scroll bar. showPick stores
 * the pick by name in the shared EditorState. Every button handler looks the object up again from
 * that name, so nothing is changed until a pick has been made. Moves and sizes take their distance
 * from the grid field and go either to the designer's window size or to the face's control
 * geometry. Each dialog is opened while a topmost::Pause on this window is alive.
 */
#include "modificatorwindow.h"

#include "accessiblenames.h"
#include "designertexts.h"
#include "designerwindow.h"
#include "editorstate.h"
#include "factorylayout.h"
#include "filedialogs.h"
#include "fitscrollarea.h"
#include "modificatorplacement.h"
#include "pictureloader.h"
#include "projectimport.h"
#include "prompts.h"
#include "topmost.h"
#include "uitexts.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Grid field limits: the bar spans 50 to 1000 and starts at 200. A page click moves it by 100 and
// an arrow click by 1.
constexpr int kGridMinimum = 50;
constexpr int kGridMaximum = 1000;
constexpr int kGridStart = 200;
constexpr int kGridLargeChange = 100;
// The colour dialog always receives this many custom colours.
constexpr int kCustomColourCount = 16;

} // namespace

// buildControls must run before setCaptions, because captions are applied by finding children
// through the object names that buildControls gives them.
ModificatorWindow::ModificatorWindow(EditorState& state, const UiTexts& texts, Prompts& prompts,
                                     DesignerWindow& designer, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_state(state)
    , m_texts(texts)
    , m_prompts(prompts)
    , m_designer(designer) {
    // setCaptions compares each caption entry's control name with this name to pick out the window
    // title.
    setObjectName(u"Form3"_s);
    buildControls();
    setCaptions();
    topmost::setTopmost(*this, true);

    // The range first: a value outside the bar's current range would be cut.
    m_gridScroll->setRange(kGridMinimum, kGridMaximum);
    m_gridScroll->setValue(kGridStart);
    m_gridScroll->setPageStep(kGridLargeChange);
    m_gridScroll->setSingleStep(1);
    // The valueChanged connection made in buildControls already writes the field. This line also
    // fills it in case setValue caused no change signal.
    m_grid->setText(QString::number(m_gridScroll->value()));
    accessibility::prepareWindow(this);
}

ModificatorWindow::~ModificatorWindow() = default;

// Every child gets a fixed object name. setCaptions and the tab-order loop below find controls by
// those names, so a renamed control must also be renamed in the caption table.
void ModificatorWindow::buildControls() {
    const auto button = [this](const char* name, QWidget* parent) {
        auto* b = new QPushButton(parent);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    const auto label = [](const char* name, QWidget* parent) {
        auto* l = new QLabel(parent);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };

    auto* sizeFrame = new QGroupBox(this);
    sizeFrame->setObjectName(u"Frame1"_s);
    auto* sizeGrid = new QGridLayout(sizeFrame);
    sizeGrid->addWidget(label("Label1", sizeFrame), 0, 0, 1, 3);
    sizeGrid->addWidget(label("Label6", sizeFrame), 1, 0);
    m_grid = new QLineEdit(sizeFrame);
    m_grid->setObjectName(u"Text1"_s);
    sizeGrid->addWidget(m_grid, 1, 1);
    m_gridScroll = new QScrollBar(Qt::Horizontal, sizeFrame);
    m_gridScroll->setObjectName(u"HScroll1"_s);
    sizeGrid->addWidget(m_gridScroll, 1, 2);
    // Only the bar writes the field; typing in the field does not move the bar. moveStep reads the
    // field's text, so a typed value wins over the bar's position.
    connect(m_gridScroll, &QScrollBar::valueChanged, this,
            [this](int value) { m_grid->setText(QString::number(value)); });

    sizeGrid->addWidget(label("Label4", sizeFrame), 2, 0, 1, 3);
    // The four moves as a cross, the sizes below them.
    struct Arrow {
        const char* name;
        GridAction action;
        int row;
        int column;
    };
    // Each entry holds a button name, the action it sends and its grid cell. Up (3,1), Left (4,0),
    // Right (4,2) and Down (5,1) form the cross. Taller and Shorter sit at (6,1) and (7,1), and
    // Narrower and Wider at (8,1) and (8,2).
    const Arrow arrows[] = {
        {"Command1", GridAction::Up, 3, 1},       {"Command2", GridAction::Down, 5, 1},
        {"Command3", GridAction::Left, 4, 0},     {"Command4", GridAction::Right, 4, 2},
        {"Command5", GridAction::Taller, 6, 1},   {"Command6", GridAction::Shorter, 7, 1},
        {"Command7", GridAction::Narrower, 8, 1}, {"Command8", GridAction::Wider, 8, 2},
    };
    for (const Arrow& arrow : arrows) {
        QPushButton* b = button(arrow.name, sizeFrame);
        sizeGrid->addWidget(b, arrow.row, arrow.column);
        // The action is captured by value for each button, so every click calls step with that
        // button's own action.
        connect(b, &QPushButton::clicked, this, [this, action = arrow.action] { step(action); });
    }
    // These labels fill column 0 of rows 6 to 8, beside the size buttons.
    sizeGrid->addWidget(label("Label2", sizeFrame), 6, 0);
    sizeGrid->addWidget(label("Label5", sizeFrame), 7, 0);
    sizeGrid->addWidget(label("Label3", sizeFrame), 8, 0);

    auto* colourFrame = new QGroupBox(this);
    colourFrame->setObjectName(u"Frame2"_s);
    auto* colourGrid = new QGridLayout(colourFrame);
    QPushButton* backColour = button("Command11", colourFrame);
    QPushButton* textColour = button("Command12", colourFrame);
    colourGrid->addWidget(backColour, 0, 0);
    colourGrid->addWidget(textColour, 0, 1);
    colourGrid->addWidget(label("Label7", colourFrame), 1, 0, 1, 2);
    m_background = new QLineEdit(colourFrame);
    m_background->setObjectName(u"Text2"_s);
    colourGrid->addWidget(m_background, 2, 0);
    QPushButton* backgroundPicker = button("Command15", colourFrame);
    backgroundPicker->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    // The picker's tooltip reuses the title of the dialog it opens.
    backgroundPicker->setToolTip(backgroundDialogTitle());
    colourGrid->addWidget(backgroundPicker, 2, 1);
    connect(backColour, &QPushButton::clicked, this, &ModificatorWindow::chooseBackColour);
    connect(textColour, &QPushButton::clicked, this, &ModificatorWindow::chooseTextColour);
    connect(backgroundPicker, &QPushButton::clicked, this, &ModificatorWindow::chooseBackground);

    m_selected = new QLineEdit(this);
    m_selected->setObjectName(u"Text3"_s);
    // The selected name changes only through showPick, never by typing.
    m_selected->setReadOnly(true);

    QPushButton* factory = button("Command13", this);
    QPushButton* applyButton = button("Command9", this);
    QPushButton* cancelButton = button("Command10", this);
    connect(factory, &QPushButton::clicked, this, &ModificatorWindow::restoreFactoryLayout);
    // Apply and Cancel are only forwarded as signals; this window neither applies the design nor
    // closes itself.
    connect(applyButton, &QPushButton::clicked, this, &ModificatorWindow::applyRequested);
    connect(cancelButton, &QPushButton::clicked, this, &ModificatorWindow::cancelRequested);

    // On a small screen or at a large scale the controls scroll.
    auto* contents = new QWidget;
    auto* grid = new QGridLayout(contents);
    grid->addWidget(sizeFrame, 0, 0, 1, 2);
    grid->addWidget(label("Label8", this), 1, 0);
    grid->addWidget(m_selected, 1, 1);
    grid->addWidget(colourFrame, 2, 0, 1, 2);
    grid->addWidget(factory, 3, 0, 1, 2);
    grid->addWidget(applyButton, 4, 0);
    grid->addWidget(cancelButton, 4, 1);
    auto* scroller = new FitScrollArea(this);
    // Keeps Tab from stopping on the scroll area itself.
    scroller->setFocusPolicy(Qt::NoFocus);
    // setWidget reparents contents, which was created without a parent, into the scroll area.
    scroller->setWidget(contents);
    auto* outer = new QVBoxLayout(this);
    // Zero margins let the scroll area fill the whole window.
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroller);

    // Tab goes as the eye does: the cross row by row, then the selected object.
    QWidget* previous = m_grid;
    // The chain runs grid field, Up, Left, Right, Down, Taller, Shorter, Narrower, Wider. Every
    // name in it is created by the arrows table above, so findChild finds each one.
    for (const char* name : {"Command1", "Command3", "Command4", "Command2", "Command5", "Command6",
                             "Command7", "Command8"}) {
        QWidget* next = findChild<QWidget*>(QString::fromLatin1(name));
        setTabOrder(previous, next);
        previous = next;
    }
    setTabOrder(previous, m_selected);
    // After the selected field, Tab goes to the back-colour button. The remaining controls keep
    // the order they already had.
    setTabOrder(m_selected, backColour);
}

// Walks the caption table for the editor language. The entry named like this window ("Form3")
// becomes the title. Every other entry is applied to the child of that name according to its type.
// When no child has the name, findChild gives null, the casts fail and the entry is skipped. A
// caption aimed at a line edit replaces its contents.
void ModificatorWindow::setCaptions() {
    for (const ModificatorCaption& caption : modificatorCaptions(m_state.editorLanguage)) {
        if (caption.control == objectName()) {
            setWindowTitle(caption.text);
            continue;
        }
        QWidget* control = findChild<QWidget*>(caption.control);
        if (auto* b = qobject_cast<QPushButton*>(control))
            b->setText(caption.text);
        else if (auto* l = qobject_cast<QLabel*>(control))
            l->setText(caption.text);
        else if (auto* g = qobject_cast<QGroupBox*>(control))
            g->setTitle(caption.text);
        else if (auto* e = qobject_cast<QLineEdit*>(control))
            e->setText(caption.text);
    }
    // These run after the loop, so they override whatever the table gave Cancel and the
    // factory-layout button. Both buttons are created in buildControls, so the lookups cannot be
    // null.
    findChild<QPushButton*>(u"Command10"_s)->setText(m_texts.text(u"txtCancelCaps"));
    findChild<QPushButton*>(u"Command13"_s)->setText(m_texts.text(u"txtRestoreTitle"));
}

// The pick is stored by object name in the shared state, which step and the colour handlers read
// back through objectNamed. The read-only field shows the translated display name.
void ModificatorWindow::showPick(LayoutObjectId object) {
    m_state.selectedObject = layoutObject(object).objectName;
    m_selected->setText(m_texts.text(displayNameKey(object)));
    // Out of the way of the control now being edited; otherwise where the author left it.
    if (frameGeometry().intersects(editedControlArea(object)))
        placeBesideDesigner(object);
    // raise brings a window that is already visible to the front.
    show();
    raise();
}

// Ids from kLayoutControlCount up, and any id the face returns no control for, give an empty
// rectangle.
QRect ModificatorWindow::editedControlArea(LayoutObjectId object) const {
    if (int(object) >= kLayoutControlCount)
        return {};
    const QWidget* control = m_designer.face()->control(object);
    if (!control)
        return {};
    // The control's top-left is mapped to global coordinates and paired with its size, giving
    // screen coordinates comparable with this top-level window's frameGeometry.
    return {control->mapToGlobal(QPoint(0, 0)), control->size()};
}

// Without a screen for the designer, the window stays where it is.
void ModificatorWindow::placeBesideDesigner(std::optional<LayoutObjectId> edited) {
    const QScreen* screen = m_designer.screen();
    if (!screen)
        return;
    // A hidden window is first sized to its size hint, bounded to the screen, so the position
    // below is computed for the size it will show at.
    if (!isVisible())
        resize(boundedToScreen(this, sizeHint()));
    // Before it is shown the window has no frame yet: the designer's is the measure.
    const QSize frame = isVisible() ? frameGeometry().size() - size()
                                    : m_designer.frameGeometry().size() - m_designer.size();
    // The outer size is the client size plus the frame margins. For example, a designer frame of
    // 810×638 around an 800×600 client adds 10×38, so a 300×400 client is placed as 310×438. The
    // area to avoid is empty when no object was named.
    move(modificatorPosition(m_designer.frameGeometry(), size() + frame,
                             screen->availableGeometry(),
                             edited ? editedControlArea(*edited) : QRect()));
}

QString ModificatorWindow::backgroundPath() const {
    return m_background->text();
}

void ModificatorWindow::setBackgroundPath(const QString& path) {
    m_background->setText(path);
}

// An OK-only box with no icon, titled txtAttention. The pause lasts until messageBox returns.
void ModificatorWindow::tell(const QString& text) {
    topmost::Pause pause(*this);
    m_prompts.messageBox(text, m_texts.text(u"txtAttention"), Prompts::Buttons::Ok,
                         Prompts::Icon::None, Prompts::Answer::Ok);
}

// Text that parseGridSize rejects gives nothing; otherwise moveStepFor turns the grid size into
// the distance.
std::optional<double> ModificatorWindow::moveStep() const {
    const std::optional<double> gridSize = parseGridSize(m_grid->text());
    if (!gridSize)
        return std::nullopt;
    return moveStepFor(*gridSize);
}

// The checks run in order: first a usable distance, then a picked object. If either is missing,
// the user gets a note and nothing changes.
void ModificatorWindow::step(GridAction action) {
    const std::optional<double> distance = moveStep();
    if (!distance) {
        tell(designerNotes(m_state.editorLanguage).gridNotANumber);
        return;
    }
    const std::optional<LayoutObjectId> object = objectNamed(m_state.selectedObject);
    if (!object) {
        tell(m_texts.text(u"txtDesignerHint"));
        return;
    }

    // The window is stepped through the designer's size in twips, every other object through its
    // geometry on the face. When steppedWindow or steppedControl gives nothing, nothing is
    // changed.
    if (*object == LayoutObjectId::Window) {
        if (const auto window = steppedWindow(m_designer.windowTwips(), action, *distance))
            m_designer.setWindowTwips(*window);
        return;
    }
    MenuFace& face = *m_designer.face();
    if (const auto geometry =
            steppedControl(*object, face.controlGeometry(*object), action, *distance))
        placeControl(face, *object, *geometry);
}

// Starts from black. An empty answer means no colour was chosen, and both colour handlers then
// return without change.
std::optional<QColor> ModificatorWindow::askColour() {
    // Sixteen black custom colours every time; what the author defines is not kept.
    const QList<QColor> customColours(kCustomColourCount, QColor(Qt::black));
    topmost::Pause pause(*this);
    return m_prompts.colourDialog(QColor(Qt::black), customColours);
}

// The colour is asked before the pick is looked up. If either one is missing, the face is left as
// it was.
void ModificatorWindow::chooseBackColour() {
    const std::optional<QColor> colour = askColour();
    const std::optional<LayoutObjectId> object = objectNamed(m_state.selectedObject);
    if (!colour || !object)
        return;
    MenuFace& face = *m_designer.face();
    const ConfigColour chosen = ConfigColour::fromQColor(*colour);
    // The window's colour and a control's back colour are set through separate calls on the face.
    if (*object == LayoutObjectId::Window)
        face.setWindowColour(chosen);
    else
        face.setBackColour(*object, chosen);
}

void ModificatorWindow::chooseTextColour() {
    const std::optional<QColor> colour = askColour();
    const std::optional<LayoutObjectId> object = objectNamed(m_state.selectedObject);
    if (!colour || !object)
        return;
    // Only the list and the text panel have a text colour; the face refuses the rest.
    m_designer.face()->setTextColour(*object, ConfigColour::fromQColor(*colour));
}

// The open dialog starts in the project folder. A file that does not load as a picture is refused
// with a warning before anything is stored.
void ModificatorWindow::chooseBackground() {
    topmost::Pause pause(*this);
    DialogResults results;
    if (!showOpenDialog(m_prompts, results, backgroundDialogTitle(), backgroundFilters(),
                        m_designer.projectFolder()))
        return;
    if (pictures::loadPixmap(results.dialogPath).isNull()) {
        m_prompts.messageBox(designerNotes(m_state.editorLanguage).pictureNotLoaded,
                             m_texts.text(u"txtAttention"), Prompts::Buttons::Ok,
                             Prompts::Icon::Exclamation, Prompts::Answer::Ok);
        return;
    }
    // ProjectImport gives the path as it is stored in the project. That path, not the dialog's,
    // goes into Text2 and into the face's Background Picture line.
    ProjectImport import(m_designer.projectFolder(), m_texts, m_prompts);
    const QString stored = import.storedPathOf(results.dialogPath, ImportKind::Picture);
    m_background->setText(stored);
    // The face shows the new picture at once through the same call a layout line uses.
    m_designer.face()->applyLayoutLine({LayoutObjectId::Background, LayoutProperty::Picture},
                                       stored);
}

// Asks OK or Cancel, with OK as the default; any answer other than OK leaves everything as it was.
// After applyFactoryLayout, the background field is emptied.
void ModificatorWindow::restoreFactoryLayout() {
    topmost::Pause pause(*this);
    const Prompts::Answer answer =
        m_prompts.messageBox(m_texts.text(u"txtRestoreQuestion"), m_texts.text(u"txtAttention2"),
                             Prompts::Buttons::OkCancel, Prompts::Icon::None, Prompts::Answer::Ok);
    if (answer != Prompts::Answer::Ok)
        return;
    applyFactoryLayout(m_designer);
    m_background->clear();
}

// Only a bare Escape cancels. With a modifier, or for any other key, the event goes on to
// QWidget's handling.
void ModificatorWindow::keyPressEvent(QKeyEvent* event) {
    // Escape cancels, as in a dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        emit cancelRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The close is always accepted, and the owner learns of it only through closeRequested.
void ModificatorWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closeRequested();
}
