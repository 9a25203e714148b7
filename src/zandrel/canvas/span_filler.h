/// What a path is filled with, and the routines that paint it under a winding rule.
#pragma once

#include "zandrel/canvas/coverage_row.h"
#include "zandrel/canvas/gradient.h"
#include "zandrel/graphics/image_view.h"

namespace zandrel {

enum class WindingRule { nonZero, evenOdd };

struct SolidFill {
    ColorRgba8 color;
};

/// Pixel p takes entry dot(p - origin, step) of the gradient's table.
struct LinearFill {
    Gradient* gradient;
    FloatPoint origin;
    FloatPoint step;
};

/// The entry is the length of the pair of dot products with both steps.
struct EllipticalFill {
    Gradient* gradient;
    FloatPoint origin;
    FloatPoint stepAlong;
    FloatPoint stepAcross;
};

/// A fill, which it borrows, bound to the routine that paints it.
class SpanFiller {
public:
    SpanFiller(const SolidFill& solid, WindingRule rule);
    SpanFiller(const LinearFill& linear, WindingRule rule);
    SpanFiller(const EllipticalFill& elliptical, WindingRule rule);

    /// Consumes `coverage` into every one of `rows`, the first of which starts at pixel (0, topY).
    void operator()(CoverageRow& coverage, ImageView<ColorRgba8> rows, int topY) const {
        routine(fill, coverage, rows, topY);
    }

private:
    const void* fill;
    void (*routine)(const void* fill, CoverageRow& coverage, ImageView<ColorRgba8> rows, int topY);
};

} // namespace zandrel
