#include "layoutserializer.h"

#include "configvalues.h"
#include "designerwindow.h"
#include "linetokenizer.h"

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

LayoutSettings layoutLinesOf(const QString& layoutText) {
    LayoutSettings settings;
    if (configvalue::isUnset(layoutText))
        return settings;
    // The text is already decoded; any code page that holds it reads it back.
    const QByteArray bytes = layoutText.toUtf8();
    LineTokenizer lines(bytes, CodePage::Utf8);
    ConfigToken token;
    while (lines.next(token)) {
        if (token.tag.isLayout)
            settings.lines.append({token.tag.layout, token.value});
    }
    return settings;
}
