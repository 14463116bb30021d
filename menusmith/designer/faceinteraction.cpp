#include "faceinteraction.h"

#include "designerwindow.h"
#include "selectionoverlay.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The arrow of the modificator that a key stands for: a move, or with Shift a
// change of size; the arrow keeps its sense on the keypad too.
std::optional<GridAction> arrowAction(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const bool resize = modifiers == Qt::ShiftModifier;
    if (!resize && modifiers != Qt::NoModifier)
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Up:
        return resize ? GridAction::Shorter : GridAction::Up;
    case Qt::Key_Down:
        return resize ? GridAction::Taller : GridAction::Down;
    case Qt::Key_Left:
        return resize ? GridAction::Narrower : GridAction::Left;
    case Qt::Key_Right:
        return resize ? GridAction::Wider : GridAction::Right;
    default:
        return std::nullopt;
    }
}

bool isMouseEvent(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
           type == QEvent::MouseMove || type == QEvent::MouseButtonRelease;
}

} // namespace

FaceInteraction::FaceInteraction(DesignerWindow& designer)
    : QObject(&designer)
    , m_designer(designer) {
    MenuFace& face = *designer.face();
    m_overlay = new SelectionOverlay(&face);

    // The seven controls, the pictures inside the frames, the viewports in
    // which the list and the text panel take the mouse, the free area, the
    // outline, and the window for the keys that reach no control.
    QList<QWidget*> watched{&face,
                            face.appPicture(),
                            face.logo(),
                            face.appList()->viewport(),
                            face.textPanel()->viewport(),
                            m_overlay,
                            &designer};
    for (int id = 0; id < kLayoutControlCount; ++id)
        watched << face.control(LayoutObjectId(id));
    for (QWidget* widget : watched)
        widget->installEventFilter(this);

    // The mouse never presses a button here; the keyboard still does, and picks it.
    const std::pair<QPushButton*, LayoutObjectId> buttons[] = {
        {face.installButton(), LayoutObjectId::InstallButton},
        {face.exploreButton(), LayoutObjectId::ExploreButton},
        {face.extraButton(), LayoutObjectId::ExtraButton},
    };
    for (const auto& [button, id] : buttons)
        connect(button, &QPushButton::clicked, this, [this, id] { pick(id); });
}

FaceInteraction::~FaceInteraction() = default;

std::optional<LayoutObjectId> FaceInteraction::pickTarget(const QObject* watched) const {
    // A picture belongs to its frame, a viewport to its list or panel.
    const MenuFace& face = *m_designer.face();
    if (watched == &face)
        return LayoutObjectId::Window;
    if (watched == face.appPicture())
        return LayoutObjectId::AppPicture;
    if (watched == face.logo())
        return LayoutObjectId::Logo;
    if (watched == face.appList()->viewport())
        return LayoutObjectId::AppList;
    if (watched == face.textPanel()->viewport())
        return LayoutObjectId::TextPanel;
    for (int id = 0; id < kLayoutControlCount; ++id) {
        if (watched == face.control(LayoutObjectId(id)))
            return LayoutObjectId(id);
    }
    return std::nullopt;
}

void FaceInteraction::select(std::optional<LayoutObjectId> object) {
    m_selected = object;
    if (!object)
        m_overlay->clear();
    else if (*object == LayoutObjectId::Window)
        m_overlay->outline(nullptr);
    else
        m_overlay->outline(m_designer.face()->control(*object));
}

void FaceInteraction::pick(LayoutObjectId object) {
    select(object);
    emit picked(object);
}

bool FaceInteraction::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress)
        return keyPressed(static_cast<const QKeyEvent&>(*event));
    if (!isMouseEvent(type) || watched == &m_designer)
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    const auto& mouse = static_cast<const QMouseEvent&>(*event);
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return mousePressed(widget, mouse);
    case QEvent::MouseMove:
        // Passing over, the controls and the outline see the mouse as usual.
        if (!m_hold)
            return false;
        mouseMoved(mouse);
        break;
    default:
        mouseReleased(widget, mouse);
        break;
    }
    // The face is a picture of the menu here: its controls neither scroll,
    // select nor press under the mouse.
    return true;
}

bool FaceInteraction::mousePressed(QWidget* watched, const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton)
        return true;
    std::optional<LayoutObjectId> object;
    DragHandle handle = DragHandle::Body;
    if (watched == m_overlay) {
        const std::optional<DragHandle> held =
            m_overlay->handleAt(event.position().toPoint() + m_overlay->pos());
        if (!held || !m_selected)
            return true;
        object = m_selected;
        handle = *held;
    } else {
        object = pickTarget(watched);
    }
    if (!object)
        return false;
    m_hold = Hold{watched, *object, handle, event.globalPosition(), placeOf(*object)};
    // The list picks as soon as the button goes down, also on its empty part.
    if (*object == LayoutObjectId::AppList && watched != m_overlay)
        pick(*object);
    return true;
}

void FaceInteraction::mouseMoved(const QMouseEvent& event) {
    if (!m_hold || !(event.buttons() & Qt::LeftButton))
        return;
    if (!m_hold->dragging) {
        const QPointF moved = event.globalPosition() - m_hold->startGlobal;
        if (moved.manhattanLength() < QApplication::startDragDistance())
            return;
        m_hold->dragging = true;
        if (m_selected != m_hold->object)
            pick(m_hold->object);
    }
    dragTo(event.globalPosition());
}

void FaceInteraction::mouseReleased(QWidget* watched, const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton || !m_hold)
        return;
    const Hold hold = *m_hold;
    m_hold.reset();
    if (hold.dragging || hold.widget != watched || watched == m_overlay)
        return;
    // A click: released over what was pressed. The list picked at the press.
    if (hold.object != LayoutObjectId::AppList &&
        watched->rect().contains(event.position().toPoint()))
        pick(hold.object);
}

bool FaceInteraction::keyPressed(const QKeyEvent& event) {
    const std::optional<GridAction> action = arrowAction(event);
    if (!action || !m_selected)
        return false;
    emit stepRequested(*action);
    return true;
}

FaceGeometry FaceInteraction::placeOf(LayoutObjectId object) const {
    if (object != LayoutObjectId::Window)
        return m_designer.face()->controlGeometry(object);
    const WindowTwips window = m_designer.windowTwips();
    return {window.left, window.top, window.width, window.height};
}

void FaceInteraction::dragTo(QPointF global) {
    const std::optional<double> moveStep = m_stepSource ? m_stepSource() : std::nullopt;
    if (!moveStep)
        return;
    const QPointF moved = global - m_hold->startGlobal;
    if (m_hold->object == LayoutObjectId::Window) {
        // The window steps by the grid in twips.
        const double step = windowStepFor(*moveStep);
        const qreal ratio = m_designer.twipsPerPixel();
        const FaceGeometry g =
            draggedGeometry(m_hold->start, m_hold->handle, wholeSteps(moved.x() * ratio, step),
                            wholeSteps(moved.y() * ratio, step), step);
        m_designer.setWindowTwips({g.left, g.top, g.width, g.height});
        return;
    }
    const FaceGeometry g =
        draggedGeometry(m_hold->start, m_hold->handle, wholeSteps(moved.x(), *moveStep),
                        wholeSteps(moved.y(), *moveStep), *moveStep);
    placeControl(*m_designer.face(), m_hold->object, g);
}
