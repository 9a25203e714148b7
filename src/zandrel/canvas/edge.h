/// A straight piece of a path's outline, which adds its exact area to one row after another.
#pragma once

#include "zandrel/canvas/coverage_row.h"
#include "zandrel/graphics/geometry.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace zandrel {

/// The rasteriser counts in units of 1/256 pixel.
constexpr int unitBits = 8;
constexpr int unitsPerPixel = 1 << unitBits;

/// The area that one unit of an edge's height adds to each pixel on its right.
constexpr int coveragePerUnit = fullCoverage / unitsPerPixel;

[[nodiscard]] constexpr int pixelOf(int units) {
    return units >> unitBits;
}

[[nodiscard]] constexpr int fractionOf(int units) {
    return units & (unitsPerPixel - 1);
}

class Edge {
public:
    /// In units, with `top` above `bottom`. `winding` is 1 when drawn downwards and -1 when drawn upwards.
    Edge(IntPoint top, IntPoint bottom, int winding)
        : x{std::int64_t{top.x} << xBits}, y{top.y}, bottomY{bottom.y} {
        const std::int64_t width = bottom.x - top.x;
        const std::int64_t height = bottom.y - top.y;
        xStep = (width << xBits) / height;
        slope = winding *
                std::min((height << slopeBits) / std::max<std::int64_t>(std::abs(width), 1), steepestSlope);
    }

    [[nodiscard]] bool isFinished() const { return y == bottomY; }

    /// Whether it adds the same to every row from where it stands up to `endOfWholeRows`.
    [[nodiscard]] bool repeatsEachRow() const { return xStep == 0 && fractionOf(y) == 0; }
    [[nodiscard]] int endOfWholeRows() const { return pixelOf(bottomY); }

    /// Adds its piece in `row` and moves on to the end of that piece. Only rows that repeat may be skipped.
    void crossRow(int row, CoverageRow& coverage) {
        y = std::max(y, row * unitsPerPixel);
        const int height = std::min(bottomY, (row + 1) * unitsPerPixel) - y;
        const auto startX = static_cast<int>(x >> xBits);
        x += xStep * height;
        y += height;
        const auto endX = static_cast<int>(x >> xBits);
        addPiece(std::min(startX, endX), std::max(startX, endX), slope < 0 ? -height : height, coverage);
    }

private:
    static constexpr int xBits = 32;
    static constexpr int slopeBits = 30;

    /// A piece that changes column is at least a unit wide and at most a pixel high. The true slope of a
    /// steeper edge would leave a bright dot where it crosses.
    static constexpr std::int64_t steepestSlope = std::int64_t{unitsPerPixel} << slopeBits;

    /// The area to the right of a piece is a triangle in its first column, a trapezoid in each one between,
    /// and all but a triangle in its last.
    void addPiece(int left, int right, int height, CoverageRow& coverage) const {
        int column = pixelOf(left);
        int reached = 0;
        const auto reach = [&](int area) { coverage.add(column++, area - std::exchange(reached, area)); };
        const auto triangle = [this](int width) {
            return static_cast<int>(slope * width * width >> (slopeBits + 2));
        };

        if (column == pixelOf(right)) {
            reach(height * (2 * unitsPerPixel - fractionOf(left) - fractionOf(right)) >> 2);
        } else {
            reach(triangle(unitsPerPixel - fractionOf(left)));
            while (column < pixelOf(right)) {
                const int toMiddle = column * unitsPerPixel + unitsPerPixel / 2 - left;
                reach(static_cast<int>(slope * toMiddle * coveragePerUnit >> slopeBits));
            }
            reach(height * coveragePerUnit - triangle(fractionOf(right)));
        }
        reach(height * coveragePerUnit);
    }

    std::int64_t x;     // With `xBits` more bits of fraction.
    std::int64_t xStep; // For each unit of y.
    std::int64_t slope; // Height over width, with `slopeBits` of fraction and the sign of the winding.
    int y;
    int bottomY;
};

} // namespace zandrel
