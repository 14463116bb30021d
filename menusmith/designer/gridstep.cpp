/*
 * Works out where a control or the window goes after one arrow or one mouse drag, in whole grid
 * steps, and hands a control's new place to the face. Arrows take the step in pixels; the window
 * turns it into twips through windowStepFor, twenty steps to one. A drag first turns the mouse's
 * distance into whole steps with wholeSteps, and draggedGeometry then applies them to the geometry
 * held when the drag began, so the result does not drift as the mouse goes on. A refusal comes
 * back as nothing or false, and the caller keeps the geometry it had.
 */
#include "gridstep.h"

#include "layoutnumbers.h"

#include <algorithm>
#include <cmath>

namespace {

// One more row of the list, so that "taller" always shows another name.
constexpr double kListRowAllowance = 14;

} // namespace

std::optional<double> parseGridSize(QStringView text) {
    const std::optional<double> value = layoutnumber::parse(text);
    // A text that parses but gives infinity or no number can make no step.
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

std::optional<FaceGeometry> steppedControl(LayoutObjectId id, FaceGeometry g, GridAction action,
                                           double step) {
    switch (action) {
    case GridAction::Up:
        g.top -= step;
        break;
    case GridAction::Down:
        g.top += step;
        break;
    case GridAction::Left:
        g.left -= step;
        break;
    case GridAction::Right:
        g.left += step;
        break;
    case GridAction::Taller:
        // With a step of 15 the list grows from 100 to 129 pixels.
        g.height += step + (id == LayoutObjectId::AppList ? kListRowAllowance : 0);
        break;
    case GridAction::Shorter:
        // A height of 10 with a step of 15 is refused, not brought to zero.
        if (g.height - step < 0)
            return std::nullopt;
        // The text panel needs room for two steps: a height of 25 with a step of 15 is refused,
        // though one step would leave 10.
        if (id == LayoutObjectId::TextPanel && g.height - 2 * step < 0)
            return std::nullopt;
        g.height -= step;
        break;
    case GridAction::Narrower:
        if (g.width - step < 0)
            return std::nullopt;
        g.width -= step;
        break;
    case GridAction::Wider:
        g.width += step;
        break;
    }
    // A negative grid turns the arrows round; it must not turn a size negative.
    if (g.width < 0 || g.height < 0)
        return std::nullopt;
    return g;
}

std::optional<WindowTwips> steppedWindow(WindowTwips w, GridAction action, double step) {
    // A control step of 15 pixels moves the window by 300 twips.
    const double twipsStep = windowStepFor(step);
    switch (action) {
    case GridAction::Up:
        w.top -= twipsStep;
        break;
    case GridAction::Down:
        w.top += twipsStep;
        break;
    case GridAction::Left:
        w.left -= twipsStep;
        break;
    case GridAction::Right:
        w.left += twipsStep;
        break;
    case GridAction::Taller:
        w.height += twipsStep;
        break;
    case GridAction::Shorter:
        w.height -= twipsStep;
        break;
    case GridAction::Narrower:
        w.width -= twipsStep;
        break;
    case GridAction::Wider:
        w.width += twipsStep;
        break;
    }
    // Unlike a control, the window's shrink has no check of its own; this one catches a size below
    // zero whichever way the grid turns.
    if (w.width < 0 || w.height < 0)
        return std::nullopt;
    return w;
}

double wholeSteps(double distance, double step) {
    const double size = std::abs(step);
    if (!std::isfinite(distance) || !std::isfinite(size) || size == 0)
        return 0;
    // With a step of -15, a drag of 37 pixels gives round(2.47) = 2 steps, and 22.5 pixels gives
    // 2, since std::round takes halves away from zero.
    return std::round(distance / size);
}

FaceGeometry draggedGeometry(const FaceGeometry& start, DragHandle handle, double stepsX,
                             double stepsY, double step) {
    const double size = std::abs(step);
    if (!std::isfinite(size) || size == 0)
        return start;
    FaceGeometry g = start;
    if (handle == DragHandle::Body) {
        g.left += stepsX * size;
        g.top += stepsY * size;
        return g;
    }
    // How far an edge may come in before its size would go below zero.
    const double widthSteps = std::floor(start.width / size);
    const double heightSteps = std::floor(start.height / size);
    // A corner handle is in two of the lists below, so it moves one edge across and one edge down.
    const auto holds = [handle](std::initializer_list<DragHandle> handles) {
        return std::find(handles.begin(), handles.end(), handle) != handles.end();
    };
    if (holds({DragHandle::TopLeft, DragHandle::Left, DragHandle::BottomLeft})) {
        // With a width of 50 and a step of 15, widthSteps is 3: dragging the left edge 5 steps
        // right stops at 3, leaving left 45 further and width 5.
        const double steps = std::min(stepsX, widthSteps);
        g.left += steps * size;
        g.width -= steps * size;
    }
    if (holds({DragHandle::TopRight, DragHandle::Right, DragHandle::BottomRight}))
        g.width += std::max(stepsX, -widthSteps) * size;
    if (holds({DragHandle::TopLeft, DragHandle::Top, DragHandle::TopRight})) {
        const double steps = std::min(stepsY, heightSteps);
        g.top += steps * size;
        g.height -= steps * size;
    }
    if (holds({DragHandle::BottomLeft, DragHandle::Bottom, DragHandle::BottomRight}))
        g.height += std::max(stepsY, -heightSteps) * size;
    return g;
}

bool placeControl(MenuFace& face, LayoutObjectId id, const FaceGeometry& geometry) {
    // Read before the change, so that a resize can be told from a move.
    const FaceGeometry before = face.controlGeometry(id);
    if (!face.setControlGeometry(id, geometry))
        return false;
    // A move alone leaves the pictures where they sit in their frames.
    const bool resized = before.width != geometry.width || before.height != geometry.height;
    if (resized && id == LayoutObjectId::AppPicture)
        face.centreAppPicture();
    if (resized && id == LayoutObjectId::Logo)
        face.centreLogo();
    return true;
}
