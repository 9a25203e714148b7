/*
 * Keeps a copy of the picture at the element's size and blends it into the diffuse map with a glow
 * that eases in and out. updateLayout makes that copy, so it must have run at the current size
 * before drawPbrLayers crops it with the dirty rectangles.
 */
#include "zandrel/pbrwidgets/logo.h"

#include "zandrel/controls/surface.h"
#include "zandrel/graphics/blend.h"
#include "zandrel/graphics/resample.h"
#include "zandrel/gui/context.h"

namespace zandrel {

void UILogo::updateLayout() {
    scaledPicture.resize(width(), height());
    // The resampler leaves its target as it is when there is nothing to draw from.
    if (picture.view().isEmpty())
        fillPixels(scaledPicture.view(), {});
    else
        resampleOrCopy(picture.view(), scaledPicture.view(), ResampleFilter::mixed,
                       context().sharedResampler());
}

MousePressResult UILogo::handleMouseDown(IntPoint, MouseButton, bool, MouseState) {
    openLink();
    return MousePressResult::takenStartDrag;
}

void UILogo::stepAnimation(double dt, double) {
    if (hoverAmount.approach(isHovered() || isDragged(), animationRate, dt))
        invalidateAll();
}

void UILogo::drawPbrLayers(const PbrLayers& layers, DirtyRects rects) {
    const int glow = nearest(mix(emissiveIdle, emissiveHovered, hoverAmount.value()));
    for (const IntRect rect : rects) {
        const ImageView<ColorRgba8> diffuse = layers.diffuse.crop(rect);
        blendPicture(scaledPicture.view().crop(rect), diffuse);
        for (int y = 0; y < diffuse.height; ++y) {
            // The blended alpha weights the glow and is then replaced by the emissive amount. With
            // a glow of 40, alpha 255 adds (10200 + 128) >> 8 = 40 and alpha 128 adds 20.
            for (ColorRgba8& pixel : diffuse.rowSpan(y))
                pixel = withMoreEmissive(pixel.withAlpha(emissiveBase), (pixel.a * glow + 128) >> 8);
        }
    }
}

} // namespace zandrel
