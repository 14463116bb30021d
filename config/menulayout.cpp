/*
 * Holds the menu window's layout and applies layout lines to it. Control geometry is stored as the
 * doubles written, but a setter accepts a rectangle only if every value rounds into the geometry
 * range and no size is negative; a refused line therefore leaves the earlier values. applyLine
 * stores the background path as written, routes colours to the window or a control, and stores
 * window geometry directly, reporting it as ForWindow. It merges a control's geometry into its
 * current rectangle through setGeometry. Per-control getters and setters answer 0 or false for the
 * window and background.
 */
#include "menulayout.h"

#include "layoutnumbers.h"

#include <cmath>
#include <optional>

namespace {

// A value a control can take: finite, and inside the range the layout
// section can hold once rounded.
std::optional<int> wholePixels(double value) {
    // NaN and infinity are refused before rounding.
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = layoutnumber::roundHalfEven(value);
    // The range is tested on the rounded value, the one the layout section would hold.
    if (rounded < layoutnumber::kGeometryMin || rounded > layoutnumber::kGeometryMax)
        return std::nullopt;
    return int(rounded);
}

// A size below zero cannot be shown: the menu refuses it as it refuses a
// value that is no number.
bool isNegativeSize(double value) {
    // Judged after the same rounding as wholePixels, so the test matches the value that would be
    // shown.
    return layoutnumber::roundHalfEven(value) < 0;
}

// The seven controls are the first enum values (InstallButton to TextPanel); Window and Background
// follow them.
bool isControl(LayoutObjectId id) {
    return int(id) < kLayoutControlCount;
}

LayoutLineResult unchanged() {
    return {LayoutLineResult::Outcome::Unchanged};
}

LayoutLineResult applied() {
    return {LayoutLineResult::Outcome::Applied};
}

} // namespace

// A value that is not finite or is out of range is drawn at 0.
QRect shownRect(const FaceGeometry& g) {
    return QRect(wholePixels(g.left).value_or(0), wholePixels(g.top).value_or(0),
                 wholePixels(g.width).value_or(0), wholePixels(g.height).value_or(0));
}

// Takes the window's size and colour from the placement; its position stays at its default.
MenuLayout::MenuLayout(const FacePlacement& placement) {
    for (const FaceControlPlacement& entry : placement.controls) {
        Q_ASSERT(isControl(entry.id));
        const FaceGeometry& g = entry.geometry;
        // ControlLayout holds top before left, while FaceGeometry holds left before top.
        m_values.control(entry.id) = {g.top, g.left, g.width, g.height, entry.back, entry.text};
    }
    m_values.windowWidth = placement.clientWidth;
    m_values.windowHeight = placement.clientHeight;
    m_values.windowColour = placement.windowColour;
}

FaceGeometry MenuLayout::geometry(LayoutObjectId id) const {
    if (!isControl(id))
        return {};
    const ControlLayout& c = m_values.control(id);
    return {c.left, c.top, c.width, c.height};
}

bool MenuLayout::setGeometry(LayoutObjectId id, const FaceGeometry& g) {
    if (!isControl(id))
        return false;
    // All four values are checked before any is stored, so a single bad value leaves the whole
    // rectangle as it was.
    for (double value : {g.left, g.top, g.width, g.height}) {
        if (!wholePixels(value))
            return false;
    }
    if (isNegativeSize(g.width) || isNegativeSize(g.height))
        return false;
    ControlLayout& c = m_values.control(id);
    c.left = g.left;
    c.top = g.top;
    c.width = g.width;
    c.height = g.height;
    return true;
}

qint32 MenuLayout::backColour(LayoutObjectId id) const {
    return isControl(id) ? m_values.control(id).backColour : 0;
}

bool MenuLayout::setBackColour(LayoutObjectId id, qint32 colour) {
    if (!isControl(id))
        return false;
    m_values.control(id).backColour = colour;
    return true;
}

qint32 MenuLayout::textColour(LayoutObjectId id) const {
    return isControl(id) ? m_values.control(id).textColour : 0;
}

bool MenuLayout::setTextColour(LayoutObjectId id, qint32 colour) {
    // Only the list and the text panel have hasTextColour set.
    if (!isControl(id) || !layoutObject(id).hasTextColour)
        return false;
    m_values.control(id).textColour = colour;
    return true;
}

LayoutLineResult MenuLayout::applyLine(LayoutKey key, QStringView value) {
    if (key.object == LayoutObjectId::Background) {
        // Kept as written, so that it is written back even where the picture
        // does not load.
        m_values.backgroundPath = value.toString();
        return applied();
    }
    switch (key.property) {
    case LayoutProperty::BackColour: {
        const std::optional<qint32> colour = layoutnumber::parseColour(value);
        if (!colour)
            return unchanged();
        // The window is not a control, so setBackColour would refuse it; the window colour has its
        // own setter.
        if (key.object == LayoutObjectId::Window)
            setWindowColour(*colour);
        else
            setBackColour(key.object, *colour);
        return applied();
    }
    case LayoutProperty::TextColour: {
        const std::optional<qint32> colour = layoutnumber::parseColour(value);
        return colour && setTextColour(key.object, *colour) ? applied() : unchanged();
    }
    case LayoutProperty::Picture:
        // Picture keys belong to the background, which returned above.
        return unchanged();
    default:
        break;
    }

    const std::optional<double> number = layoutnumber::parseGeometry(value);
    if (!number)
        return unchanged();
    // Window values skip the wholePixels range test; only their sizes are checked, in
    // applyWindowLine.
    if (key.object == LayoutObjectId::Window)
        return applyWindowLine(key.property, *number);

    // Starts from the control's current rectangle, so one line changes one side and setGeometry
    // validates the result.
    FaceGeometry g = geometry(key.object);
    switch (key.property) {
    case LayoutProperty::Top:
        g.top = *number;
        break;
    case LayoutProperty::Left:
        g.left = *number;
        break;
    case LayoutProperty::Width:
        g.width = *number;
        break;
    case LayoutProperty::Height:
        g.height = *number;
        break;
    default:
        return unchanged();
    }
    return setGeometry(key.object, g) ? applied() : unchanged();
}

// Top and left are stored as given, with no check. Width and height refuse negative values. A
// ForWindow result carries the property and value back to the caller.
LayoutLineResult MenuLayout::applyWindowLine(LayoutProperty property, double value) {
    switch (property) {
    case LayoutProperty::Top:
        m_values.windowTopTwips = value;
        break;
    case LayoutProperty::Left:
        m_values.windowLeftTwips = value;
        break;
    case LayoutProperty::Width:
        if (isNegativeSize(value))
            return unchanged();
        m_values.windowWidth = value;
        break;
    case LayoutProperty::Height:
        if (isNegativeSize(value))
            return unchanged();
        m_values.windowHeight = value;
        break;
    default:
        return unchanged();
    }
    return {LayoutLineResult::Outcome::ForWindow, property, value};
}
