/// What a path is filled with, and the routines that paint it into one row under a winding rule.
#pragma once

#include "zandrel/canvas/coverage_row.h"
#include "zandrel/canvas/gradient.h"
#include "zandrel/graphics/geometry.h"

#include <span>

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

    /// Consumes `coverage` into `row`, which starts at pixel (0, y). Touches nothing beyond the row.
    void operator()(CoverageRow& coverage, std::span<ColorRgba8> row, int y) const {
        routine(fill, coverage, row, y);
    }

private:
    const void* fill;
    void (*routine)(const void* fill, CoverageRow& coverage, std::span<ColorRgba8> row, int y);
};

} // namespace zandrel
