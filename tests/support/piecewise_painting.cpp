/*
 * Paints a widget twice into separate maps that start with the same noise, then reports the
 * bounding box of the pixels where the results differ. Constructing a `Painting` does the drawing,
 * either as PBR layers or as a raw layer, and `differenceFrom` compares two finished ones. The two
 * public functions differ in the dirty rectangles they hand to each painting and in the tolerance.
 */
#include "support/piecewise_painting.h"

#include "support/test_images.h"

namespace support {

using namespace zandrel;

namespace {

/// The maps of one widget; the diffuse map stands in for the raw layer.
struct Painting {
    Painting(UIElement& widget, DirtyRects rects)
        : diffuse{randomImage<ColorRgba8>(widget.width(), widget.height(), 1)},
          material{randomImage<ColorRgba8>(widget.width(), widget.height(), 2)}, depth{randomImage<ColorL16>(
                                                                                     widget.width(),
                                                                                     widget.height(), 3)} {
        if (widget.hasFlag(ElementFlags::drawsPbr))
            widget.drawPbrLayers({diffuse.view(), depth.view(), material.view()}, rects);
        else
            widget.drawRawLayer(diffuse.view(), rects);
    }

    /// Where any channel of any map is more than `tolerance` away from the other painting's.
    IntRect differenceFrom(const Painting& other, int tolerance) const {
        IntRect area;
        for (int y = 0; y < diffuse.height(); ++y) {
            for (int x = 0; x < diffuse.width(); ++x) {
                // The result works through the captured `area`; the returned 0 merely gives
                // `mapChannels` a value to collect.
                const auto compare = [&](int a, int b) {
                    if (std::abs(a - b) > tolerance)
                        area = boundingBox(area, IntRect::fromSize(x, y, 1, 1));
                    return 0;
                };
                (void)mapChannels(compare, diffuse.view().at(x, y), other.diffuse.view().at(x, y));
                (void)mapChannels(compare, material.view().at(x, y), other.material.view().at(x, y));
                compare(depth.view().at(x, y).l, other.depth.view().at(x, y).l);
            }
        }
        return area;
    }

    OwnedImage<ColorRgba8> diffuse, material;
    OwnedImage<ColorL16> depth;
};

} // namespace

IntRect seamsInPainting(UIElement& widget, int tolerance) {
    const auto [w, h] = widget.size();
    const IntRect whole[] = {{0, 0, w, h}};
    // Together the pieces cover the widget once, without overlap: for 90 x 60 they meet at x = 45
    // below y = 20.
    const IntRect pieces[] = {{w / 2, h / 3, w, h}, {0, 0, w, h / 3}, {0, h / 3, w / 2, h}};
    return Painting{widget, whole}.differenceFrom({widget, pieces}, tolerance);
}

IntRect areaPaintedFor(UIElement& widget, IntRect dirtyRect) {
    // With no dirty rectangles the second painting serves as bare noise. A pixel painted in the
    // very colour of its noise goes unnoticed.
    return Painting{widget, {&dirtyRect, 1}}.differenceFrom({widget, {}}, 0);
}

} // namespace support
