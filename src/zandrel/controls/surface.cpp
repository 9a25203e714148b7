/*
 * Writes two kinds of surface data straight into image views: one emissive amount for a whole
 * diffuse view, and a linear slope into the visible part of a depth view.
 */
#include "zandrel/controls/surface.h"

#include "zandrel/graphics/blend.h"

namespace zandrel {

void fillEmissive(ImageView<ColorRgba8> diffuse, std::uint8_t emissive) {
    for (int y = 0; y < diffuse.height; ++y) {
        for (ColorRgba8& pixel : diffuse.rowSpan(y))
            pixel.a = emissive;
    }
}

void fillDepthGradient(ImageView<ColorL16> depth, IntRect area, ColorL16 first, ColorL16 last,
                       Orientation orientation) {
    const IntRect shown = intersection(area, depth.bounds());
    if (shown.isEmpty())
        return;
    const auto depthAt = [=](int step, int length) {
        const float fraction = static_cast<float>(step) * (1.0f / static_cast<float>(length));
        return blend(first, last, coverageWeight<ColorL16>(fraction));
    };
    // Steps count from the edge of `area`, not of `shown`, so clipping does not shift the slope:
    // for an area from y = -10 to 10, row 0 is step 10 of 20, half way.
    if (orientation == Orientation::vertical) {
        for (int y = shown.y1; y < shown.y2; ++y)
            fillPixels(depth.crop({shown.x1, y, shown.x2, y + 1}), depthAt(y - area.y1, area.height()));
    } else {
        for (int x = shown.x1; x < shown.x2; ++x)
            fillPixels(depth.crop({x, shown.y1, x + 1, shown.y2}), depthAt(x - area.x1, area.width()));
    }
}

} // namespace zandrel
