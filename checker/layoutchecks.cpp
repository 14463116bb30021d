/*
 * Builds the menu window's geometry from the layout lines and measures it against a usual screen
 * and font. menuGeometry gives the MenuLayout that checkLayout and textPanelCharacters both read.
 * checkLayout first judges the window's size and stops there when it is too small. Otherwise it
 * tests each control against the window's client area, then each pair of controls that lie inside
 * it.
 */
#include "layoutchecks.h"

#include <QRectF>

#include <algorithm>
#include <array>

namespace {

// The menu bar holds one item, "About": narrower than this, it wraps or cuts.
constexpr double kMenuBarWidth = 60;
// Title bar, menu bar and borders of a usual desktop, for the outer height.
constexpr double kUsualFrameHeight = 50;
// 1024 x 768, the screen the window must fit on.
constexpr double kSmallScreenWidth = 1024;
constexpr double kSmallScreenHeight = 768;

// The text panel's font: about this many pixels a character and a line, and
// the width its scroll bar takes.
constexpr double kCharacterWidth = 7;
constexpr double kLineHeight = 16;
constexpr double kScrollBarWidth = 20;

// Precondition: control is a LayoutObjectId value in 0..kLayoutControlCount-1 and indexes
// layoutObjects.
QString controlName(int control) {
    return QString(layoutObjects[size_t(control)].controlName);
}

FindingPlace controlPlace(int control) {
    return {-1, FindingField::control(LayoutObjectId(control))};
}

QRectF rectOf(const MenuLayout& geometry, int control) {
    const FaceGeometry g = geometry.geometry(LayoutObjectId(control));
    return QRectF(g.left, g.top, g.width, g.height);
}

} // namespace

MenuLayout menuGeometry(const LayoutSettings& layout) {
    // Starts from the menu's own design; lines apply in file order, so a later line can override
    // an earlier one.
    MenuLayout geometry(kMenuPlacement);
    for (const LayoutLine& line : layout.lines)
        geometry.applyLine(line.key, line.value);
    return geometry;
}

int textPanelCharacters(const MenuLayout& geometry) {
    const FaceGeometry panel = geometry.geometry(LayoutObjectId::TextPanel);
    // A 300 x 160 panel gives (300 - 20) / 7 = 40 characters a line and 160 / 16 = 10 lines, 400
    // in all; the max keeps at least one even when the panel is narrower than its scroll bar.
    const int perLine = std::max(1, int((panel.width - kScrollBarWidth) / kCharacterWidth));
    const int lines = std::max(1, int(panel.height / kLineHeight));
    return perLine * lines;
}

void checkLayout(DiscContext& context, const MenuLayout& geometry) {
    const double windowWidth = geometry.values().windowWidth;
    const double clientHeight = geometry.values().windowHeight;
    const QString width = QString::number(qRound(windowWidth));
    const QString height = QString::number(qRound(clientHeight));
    const FindingPlace window{-1, FindingField::control(LayoutObjectId::Window)};
    // A window this small gets no other layout findings.
    if (windowWidth < kMenuBarWidth || clientHeight < 1) {
        context.report(Finding::Severity::Error, QStringLiteral("window-too-small"), window,
                       QString(), {width, height});
        return;
    }
    // A height of 720 plus the 50 of frame is 770, above 768, so it warns.
    if (windowWidth > kSmallScreenWidth || clientHeight + kUsualFrameHeight > kSmallScreenHeight)
        context.report(Finding::Severity::Warning, QStringLiteral("window-too-large"), window,
                       QString(), {width, height});

    const QRectF client(0, 0, windowWidth, clientHeight);
    std::array<QRectF, kLayoutControlCount> rects;
    std::array<bool, kLayoutControlCount> inside{};
    for (int c = 0; c < kLayoutControlCount; ++c) {
        rects[size_t(c)] = rectOf(geometry, c);
        const QRectF& rect = rects[size_t(c)];
        inside[size_t(c)] = rect.intersects(client);
        // An empty rectangle never counts as outside, so only controls that take up space are
        // reported.
        if (!inside[size_t(c)] && !rect.isEmpty())
            context.report(Finding::Severity::Error, QStringLiteral("control-outside-window"),
                           controlPlace(c), QString(), {controlName(c)});
    }
    // Each unordered pair is tested once, and only when both controls touch the window; the
    // finding is placed on the first of the pair.
    for (int a = 0; a < kLayoutControlCount; ++a) {
        for (int b = a + 1; b < kLayoutControlCount; ++b) {
            if (inside[size_t(a)] && inside[size_t(b)] &&
                rects[size_t(a)].intersects(rects[size_t(b)]))
                context.report(Finding::Severity::Warning, QStringLiteral("controls-overlap"),
                               controlPlace(a), QString(), {controlName(a), controlName(b)});
        }
    }
}
