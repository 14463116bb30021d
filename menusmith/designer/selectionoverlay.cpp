/*
 * Draws a selection frame with eight handles on a child widget laid over the menu face, and tells
 * which handle, or the frame's line, lies under a point. outline and clear choose which control is
 * watched and call follow. follow stretches the overlay over the whole face, masks it down to the
 * line and handles, and repaints. An event filter on the face and on the outlined control calls
 * follow again after each move or resize. outlineRect and handleRect feed the mask, the hit test
 * and the painting, so the mask and handleAt cover the same points.
 */
#include "selectionoverlay.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kLine = 2;   // the outline's width, outside the control
constexpr int kHandle = 7; // a handle's side
constexpr int kReach = 2;  // a handle takes the mouse a little beyond its edge

// This is also the order of the hit test. Where two reach areas overlap on a tiny control, the
// earlier handle in this list wins.
constexpr DragHandle kHandles[] = {
    DragHandle::TopLeft,     DragHandle::Top,    DragHandle::TopRight,   DragHandle::Right,
    DragHandle::BottomRight, DragHandle::Bottom, DragHandle::BottomLeft, DragHandle::Left,
};

// Corner handles get the matching diagonal arrow and edge handles a straight one. Body gets the
// four-way move cursor.
Qt::CursorShape cursorFor(DragHandle handle) {
    switch (handle) {
    case DragHandle::TopLeft:
    case DragHandle::BottomRight:
        return Qt::SizeFDiagCursor;
    case DragHandle::TopRight:
    case DragHandle::BottomLeft:
        return Qt::SizeBDiagCursor;
    case DragHandle::Top:
    case DragHandle::Bottom:
        return Qt::SizeVerCursor;
    case DragHandle::Left:
    case DragHandle::Right:
        return Qt::SizeHorCursor;
    case DragHandle::Body:
        break;
    }
    return Qt::SizeAllCursor;
}

} // namespace

// Mouse tracking lets the cursor change without a button held. The filter on the face keeps the
// overlay covering it when the face is resized. The overlay stays hidden until outline is called.
SelectionOverlay::SelectionOverlay(QWidget* face)
    : QWidget(face) {
    setObjectName(QStringLiteral("selectionOutline"));
    setMouseTracking(true);
    face->installEventFilter(this);
    hide();
}

// The previous control's filter is removed first, so only the current control's moves reach
// follow. A null control outlines the face.
void SelectionOverlay::outline(QWidget* control) {
    if (m_control)
        m_control->removeEventFilter(this);
    m_control = control;
    if (m_control)
        m_control->installEventFilter(this);
    m_outlining = true;
    follow();
}

void SelectionOverlay::clear() {
    if (m_control)
        m_control->removeEventFilter(this);
    m_control = nullptr;
    m_outlining = false;
    follow();
}

QRect SelectionOverlay::outlineRect() const {
    if (!m_outlining)
        return {};
    // The window's outline runs along the inside of the face, which is all of it.
    if (!m_control)
        return parentWidget()->rect();
    // The line lies outside the control: a 100×40 control at (10,10) gives an outline at (8,8)
    // sized 104×44.
    return m_control->geometry().adjusted(-kLine, -kLine, kLine, kLine);
}

QRect SelectionOverlay::handleRect(DragHandle handle) const {
    if (!m_outlining || handle == DragHandle::Body)
        return {};
    // Handles sit on the middle of the line; the window's stay wholly inside the face.
    const int inset = m_control ? kLine / 2 : kHandle / 2;
    // For a control the inset is 1, so the handle centres fall on the middle of the 2-pixel line.
    // For the face it is 3, which keeps a 7-pixel handle inside the edge.
    const QRect line = outlineRect().adjusted(inset, inset, -inset, -inset);
    QPoint centre;
    switch (handle) {
    case DragHandle::TopLeft:
        centre = line.topLeft();
        break;
    case DragHandle::Top:
        centre = {line.center().x(), line.top()};
        break;
    case DragHandle::TopRight:
        centre = line.topRight();
        break;
    case DragHandle::Right:
        centre = {line.right(), line.center().y()};
        break;
    case DragHandle::BottomRight:
        centre = line.bottomRight();
        break;
    case DragHandle::Bottom:
        centre = {line.center().x(), line.bottom()};
        break;
    case DragHandle::BottomLeft:
        centre = line.bottomLeft();
        break;
    case DragHandle::Left:
        centre = {line.left(), line.center().y()};
        break;
    case DragHandle::Body:
        break;
    }
    // A 7-pixel square from 3 pixels left of and above the centre, so the centre pixel is its
    // middle.
    return {centre - QPoint(kHandle / 2, kHandle / 2), QSize(kHandle, kHandle)};
}

// Handles are tried first, each grown by kReach, so a point near a corner counts as a handle
// rather than Body. Only the 2-pixel ring is Body; a point inside the control gives nothing.
std::optional<DragHandle> SelectionOverlay::handleAt(QPoint point) const {
    if (!m_outlining)
        return std::nullopt;
    for (DragHandle handle : kHandles) {
        if (handleRect(handle).adjusted(-kReach, -kReach, kReach, kReach).contains(point))
            return handle;
    }
    const QRect outer = outlineRect();
    if (outer.contains(point) && !outer.adjusted(kLine, kLine, -kLine, -kLine).contains(point))
        return DragHandle::Body;
    return std::nullopt;
}

QRegion SelectionOverlay::shape() const {
    const QRect outer = outlineRect();
    QRegion region = QRegion(outer).subtracted(outer.adjusted(kLine, kLine, -kLine, -kLine));
    for (DragHandle handle : kHandles)
        region += handleRect(handle).adjusted(-kReach, -kReach, kReach, kReach);
    return region;
}

void SelectionOverlay::follow() {
    if (!m_outlining) {
        hide();
        return;
    }
    // The overlay covers the whole face because the handles and their reach stick out past the
    // control's rectangle.
    setGeometry(parentWidget()->rect());
    // Only the line and the handles are the overlay's; the mouse reaches the
    // face everywhere else.
    setMask(shape());
    show();
    raise();
    update();
}

// The event is never consumed, so the face and the control still handle their own moves and
// resizes.
bool SelectionOverlay::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool placed = type == QEvent::Move || type == QEvent::Resize;
    if (placed && (watched == m_control || watched == parentWidget()))
        follow();
    return false;
}

// Off the line and handles the cursor is left as it was; the mask keeps most such points away from
// the overlay anyway.
void SelectionOverlay::mouseMoveEvent(QMouseEvent* event) {
    if (const std::optional<DragHandle> handle = handleAt(event->position().toPoint()))
        setCursor(cursorFor(*handle));
}

// The ring is filled with the highlight colour through a clip, and each handle is then drawn as a
// base-coloured square with a highlight edge.
void SelectionOverlay::paintEvent(QPaintEvent*) {
    if (!m_outlining)
        return;
    QPainter painter(this);
    const QColor line = palette().color(QPalette::Highlight);
    const QRect outer = outlineRect();
    painter.setClipRegion(QRegion(outer).subtracted(outer.adjusted(kLine, kLine, -kLine, -kLine)));
    painter.fillRect(outer, line);
    painter.setClipping(false);
    painter.setPen(line);
    painter.setBrush(palette().color(QPalette::Base));
    for (DragHandle handle : kHandles)
        painter.drawRect(handleRect(handle).adjusted(0, 0, -1, -1));
}
