#include "layoutserializer.h"

#include "designerwindow.h"

LayoutValues layoutValuesOf(const DesignerWindow& designer, const QString& backgroundPath) {
    LayoutValues values = designer.face()->layout().values();

    // The window as the author has left it, perhaps dragged or stretched:
    // the outer size goes from twips back to pixels with the ratio that
    // placed the window, and the frame comes off the height.
    const WindowTwips window = designer.windowTwips();
    const qreal ratio = designer.twipsPerPixel();
    values.windowTopTwips = window.top;
    values.windowLeftTwips = window.left;
    values.windowWidth = window.width / ratio;
    values.windowHeight = window.height / ratio - designer.frameHeight();
    values.backgroundPath = backgroundPath;
    return values;
}

LayoutBlock serializeLayout(const DesignerWindow& designer, const QString& backgroundPath) {
    return formatLayoutBlock(layoutValuesOf(designer, backgroundPath));
}
