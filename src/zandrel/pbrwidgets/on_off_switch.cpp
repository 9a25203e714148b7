/*
 * Paints a lever whose colour and tilt both follow one eased position, 0 for off and 1 for on.
 * stepAnimation moves the position and requests a redraw while it changes; drawLever reads it and
 * paints whichever maps are enabled.
 */
#include "zandrel/pbrwidgets/on_off_switch.h"

namespace zandrel {
namespace {

constexpr int hoverEmissive = 40;

} // namespace

void UIOnOffSwitch::stepAnimation(double dt, double) {
    if (leverPosition.approach(isOn(), animationRate, dt))
        invalidateAll();
}

void UIOnOffSwitch::drawPbrLayers(const PbrLayers& layers, DirtyRects rects) {
    drawLever(layers, rects, offColor, onColor);
}

IntRect UIOnOffSwitch::leverRect() const {
    const auto [w, h] = toFloat(size());
    return {nearest(leverMarginX * w), nearest(leverMarginY * h), nearest((1 - leverMarginX) * w),
            nearest((1 - leverMarginY) * h)};
}

void UIOnOffSwitch::drawLever(const PbrLayers& layers, DirtyRects rects, ColorRgba8 whenOff,
                              ColorRgba8 whenOn) const {
    const float travel = leverPosition.value();
    const ColorRgba8 color =
        withMoreEmissive(mixColors(whenOff, whenOn, travel), isHovered() || isDragged() ? hoverEmissive : 0);
    // The two ends swap depths as the lever moves. With the defaults, the first end goes from
    // 30000 to 0 and the last from 0 to 30000, so halfway both are 15000 and the plate is level.
    const ColorL16 firstDepth = mixColors(ColorL16{leverDepthB}, ColorL16{leverDepthA}, travel);
    const ColorL16 lastDepth = mixColors(ColorL16{leverDepthA}, ColorL16{leverDepthB}, travel);

    for (const IntRect rect : rects) {
        const PbrLayers maps = layers.crop(rect);
        const IntRect lever = leverRect().translated(-rect.origin());
        if (paintDiffuse)
            fillPixels(maps.diffuse.clip(lever), color);
        else if (paintEmissiveOnly)
            fillEmissive(maps.diffuse.clip(lever), color.a);
        if (paintMaterial)
            fillPixels(maps.material.clip(lever), materialColor);
        if (paintDepth && paintBaseDepth)
            fillPixels(maps.depth, {baseDepth});
        // This must follow the base fill, which covers the whole rectangle. The lever is passed
        // unclipped so that the slope spans its full length in each dirty rectangle.
        if (paintDepth)
            fillDepthGradient(maps.depth, lever, firstDepth, lastDepth, orientation);
    }
}

} // namespace zandrel
