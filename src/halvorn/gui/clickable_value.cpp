/*
 * Sets the parameter on a press and draws the spot in the middle of the element, in a colour that
 * depends on hovering. Entering and leaving invalidate the whole element, which is what lets the
 * spot change colour, appear or vanish.
 */
#include "halvorn/gui/clickable_value.h"

#include "zandrel/controls/parameter_edits.h"
#include "zandrel/graphics/draw.h"

namespace halvorn {

using namespace zandrel;

// The button and the double-click flag are ignored, so every press sets the same value.
MousePressResult UIClickableValue::handleMouseDown(IntPoint, MouseButton, bool, MouseState) {
    setInOneGesture(parameter, clickValue);
    return MousePressResult::takenStartDrag;
}

void UIClickableValue::drawPbrLayers(const PbrLayers& layers, DirtyRects rects) {
    if (onlyWhenHovered && !isHovered())
        return;
    // Pixel coordinates run from 0 to size - 1, so a width of 11 is centred on 5.
    const FloatPoint center = toFloat(size() - IntPoint{1, 1}) * 0.5f;
    // A crop starts again at 0, 0, so the centre is moved by the rectangle's origin.
    for (const IntRect rect : rects)
        drawSpot(layers.diffuse.crop(rect), center - toFloat(rect.origin()));
}

void UIClickableValue::drawSpot(ImageView<ColorRgba8> diffuse, FloatPoint center) const {
    const auto [x, y] = center;
    const ColorRgba8 color = isHovered() ? hoverColor : idleColor;
    switch (spotShape) {
    case SpotShape::disc: return fillRimmedDisc(diffuse, x, y, spotSize - 1, spotSize, color, spotAlpha);
    case SpotShape::square:
        return fillRectSmooth(diffuse, x - spotSize, y - spotSize, x + spotSize, y + spotSize, color,
                              spotAlpha);
    }
    fatal("unknown spot shape");
}

} // namespace halvorn
