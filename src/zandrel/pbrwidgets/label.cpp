/*
 * Draws a line of text centred on the whole element, one dirty rectangle at a time, and opens the
 * link on the press itself if the label is clickable.
 */
#include "zandrel/pbrwidgets/label.h"

#include "zandrel/controls/surface.h"

namespace zandrel {
namespace {

constexpr int hoverEmissive = 40;
constexpr int dragEmissive = 80;

} // namespace

MousePressResult UILabel::handleMouseDown(IntPoint, MouseButton, bool, MouseState) {
    if (!clickable)
        return MousePressResult::notHandled;
    openLink();
    return MousePressResult::takenStartDrag;
}

void UILabel::redrawGlow() {
    if (clickable)
        invalidateAll();
}

void UILabel::drawPbrLayers(const PbrLayers& layers, DirtyRects rects) {
    TextStyle shown = style;
    // Hover is tested first, so the drag amount shows only while the label is dragged without
    // being hovered.
    if (clickable)
        shown.color = withMoreEmissive(style.color, isHovered()   ? hoverEmissive
                                                    : isDragged() ? dragEmissive
                                                                  : 0);
    const FloatPoint center = toFloat(size()) * 0.5f;
    for (const IntRect rect : rects) {
        // The crop starts at the rectangle's corner, so a centre at x = 50 becomes 10 in a
        // rectangle starting at 40.
        labelFont->drawTextLine(layers.diffuse.crop(rect), labelText, center - toFloat(rect.origin()),
                                TextAnchor::center, shown);
    }
}

} // namespace zandrel
