#pragma once

#include "configtags.h"
#include "layoutblock.h"
#include "systemcolour.h"

#include <QRect>
#include <QStringView>

#include <array>

// Where a control stands in the menu window's client area, in pixels. Kept
// unrounded, so that half-pixel steps survive until the layout is written out.
struct FaceGeometry {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    friend constexpr bool operator==(const FaceGeometry&, const FaceGeometry&) = default;
};

// The rectangle a widget shows for geometry: every value rounded, halves to even.
QRect shownRect(const FaceGeometry& geometry);

// Where one movable control starts out and in which colours.
struct FaceControlPlacement {
    LayoutObjectId id;
    FaceGeometry geometry;
    qint32 back;
    qint32 text; // used by the list and the text panel only
};

// The built-in placement of a copy of the menu window, before any layout line.
struct FacePlacement {
    // The seven movable controls, in the order of layoutObjects.
    std::array<FaceControlPlacement, kLayoutControlCount> controls;
    FaceGeometry categoryBox; // Combo1, no layout object
    qint32 windowColour = 0;
    int clientWidth = 0;
    int clientHeight = 0;
};

// The menu window as designed. The colours are the platform's usual ones for
// each kind of control: button face for buttons and picture frames, window
// background and window text for the list and the text panel.
inline constexpr FacePlacement kMenuPlacement{
    {{
        {LayoutObjectId::InstallButton,
         {560, 88, 57, 57},
         systemcolour::buttonFace,
         systemcolour::buttonText},
        {LayoutObjectId::ExploreButton,
         {560, 176, 57, 57},
         systemcolour::buttonFace,
         systemcolour::buttonText},
        {LayoutObjectId::ExtraButton,
         {560, 264, 57, 57},
         systemcolour::buttonFace,
         systemcolour::buttonText},
        {LayoutObjectId::AppPicture,
         {232, 88, 313, 241},
         systemcolour::buttonFace,
         systemcolour::buttonText},
        {LayoutObjectId::Logo,
         {16, 520, 625, 86},
         systemcolour::buttonFace,
         systemcolour::buttonText},
        {LayoutObjectId::AppList,
         {8, 208, 201, 173},
         systemcolour::windowBackground,
         systemcolour::windowText},
        {LayoutObjectId::TextPanel,
         {232, 336, 393, 82},
         systemcolour::windowBackground,
         systemcolour::windowText},
    }},
    {16, 120, 153, 21},
    systemcolour::buttonFace,
    750,
    620,
};

// What one layout line did.
struct LayoutLineResult {
    enum class Outcome : quint8 {
        Applied,   // the value was taken
        Unchanged, // the value did not convert or was refused; the property keeps what it had
        ForWindow, // [FO1T], [FO1L], [FO1W] or [FO1H]: the window moves or sizes itself
    };
    Outcome outcome;
    LayoutProperty property = LayoutProperty::Top; // for ForWindow
    double value = 0;                              // for ForWindow, unrounded
};

// The layout of the menu window: where its seven movable controls stand and
// in which colours, the window's place, size and colour, and the path of its
// background picture. It starts at a built-in placement; layout lines and the
// designer's steps change it by the rules kept here, so that the menu, the
// designer and the disc check agree on what a file shows.
class MenuLayout {
public:
    explicit MenuLayout(const FacePlacement& placement);

    // Zero for the window and the background, which are no controls.
    FaceGeometry geometry(LayoutObjectId id) const;
    // False, changing nothing, for a value that is not finite, lies outside
    // the range the layout section holds once rounded, or a size below zero.
    bool setGeometry(LayoutObjectId id, const FaceGeometry& geometry);

    qint32 backColour(LayoutObjectId id) const;
    bool setBackColour(LayoutObjectId id, qint32 colour);
    // Only the list and the text panel have a text colour of their own.
    qint32 textColour(LayoutObjectId id) const;
    bool setTextColour(LayoutObjectId id, qint32 colour);
    qint32 windowColour() const { return m_values.windowColour; }
    void setWindowColour(qint32 colour) { m_values.windowColour = colour; }

    // As the last [BKGR] line wrote it, loadable or not; empty for none.
    const QString& backgroundPath() const { return m_values.backgroundPath; }
    void setBackgroundPath(const QString& path) { m_values.backgroundPath = path; }

    // Applies one layout line; a value that does not convert, or that
    // setGeometry refuses, leaves the property as it was. The window's own
    // lines are kept and come back as ForWindow, for the window to apply in
    // its own way; a window size below zero is refused like a control's.
    LayoutLineResult applyLine(LayoutKey key, QStringView value);

    // Everything above as the layout block writes it. Before any window line
    // the window's width and height are the built-in client area's.
    const LayoutValues& values() const { return m_values; }

private:
    LayoutLineResult applyWindowLine(LayoutProperty property, double value);

    LayoutValues m_values;
};
