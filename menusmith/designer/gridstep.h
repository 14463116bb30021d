#pragma once

#include "menuface.h"
#include "windowtwips.h"

#include <QStringView>

#include <optional>

// The eight arrows of the modificator.
enum class GridAction : quint8 {
    Up,       // Command1
    Down,     // Command2
    Left,     // Command3
    Right,    // Command4
    Taller,   // Command5
    Shorter,  // Command6
    Narrower, // Command7
    Wider,    // Command8
};

// The grid as typed: a decimal number, blanks around it allowed. Nothing for
// any other text, for which no step can be computed.
std::optional<double> parseGridSize(QStringView text);

// The distance in pixels by which a control moves or changes size.
inline double moveStepFor(double gridSize) {
    return gridSize / 20;
}

// A control after one arrow, or nothing when the arrow is refused: a shrink
// below zero (the text panel already when two steps would not fit). The list
// grows by 14 pixels more than the step, making room for one more row.
std::optional<FaceGeometry> steppedControl(LayoutObjectId id, FaceGeometry geometry,
                                           GridAction action, double moveStep);

// The window after one arrow: it moves and changes size by 20 steps of twips,
// which is the grid in twips. A size below zero is refused.
std::optional<WindowTwips> steppedWindow(WindowTwips window, GridAction action, double moveStep);

// The distance of one window step in twips: 20 control steps, the grid itself.
inline double windowStepFor(double moveStep) {
    return 20 * moveStep;
}

// What a mouse drag in the designer holds: the object itself, or one of the
// eight handles on its outline, each moving the edges it lies on.
enum class DragHandle : quint8 {
    Body,
    TopLeft,
    Top,
    TopRight,
    Right,
    BottomRight,
    Bottom,
    BottomLeft,
    Left,
};

// The whole steps nearest to a distance dragged; none while the step is zero
// or no number. The mouse sets the direction, whatever the grid's sign.
double wholeSteps(double distance, double step);

// An object's place and size, in its own unit, after a drag of stepsX and
// stepsY whole steps from where it stood when the drag began: the body moves,
// a handle moves its edges. A size stops at the last whole step that keeps it
// at zero or above; the opposite edges stay where they were.
FaceGeometry draggedGeometry(const FaceGeometry& start, DragHandle handle, double stepsX,
                             double stepsY, double step);

// Puts a control where a step or a drag took it, through the face's layout,
// which refuses what the file cannot hold; a resized application frame
// centres its picture again. False, changing nothing, when refused.
bool placeControl(MenuFace& face, LayoutObjectId id, const FaceGeometry& geometry);
