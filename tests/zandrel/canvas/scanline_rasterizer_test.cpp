/*
 * Fills random polygons twice, through `VectorCanvas` and through a plain rasteriser, and demands
 * identical images. The plain one takes a contour by `moveTo` and `lineTo`, clips each line at
 * once and files it under its starting row or, if it lies beside the clip, in a winding sum.
 * `rasterize` then walks down the rows, carrying the active edges and both sums along. A full
 * pixel row of coverage counts 32768, and what is stored per column or row is the difference from
 * the one before.
 */
#include "zandrel/canvas/scanline_rasterizer.h"

#include "support/test_images.h"
#include "zandrel/canvas/vector_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

using namespace zandrel;
using namespace support;

namespace {

/// The rasteriser's rules read plainly: each line is clipped as it comes, and each row is summed from the
/// area that every edge piece leaves to its right. Rows go through the same filler, so that whole images
/// can be compared byte for byte. Points are in units of 1/256 pixel.
class PlainRasterizer {
public:
    // A side line ending at the bottom of the clip writes at rows `height` and `height + 1`, hence
    // the two extra entries.
    PlainRasterizer(int targetWidth, int targetHeight)
        : width{targetWidth}, height{targetHeight}, leftWinding(height + 2), rightWinding(height + 2),
          starting(height) {}

    void moveTo(IntPoint point) {
        lineTo(start);
        start = pen = point;
    }

    void lineTo(IntPoint point) {
        addLine(pen, point);
        pen = point;
    }

    void rasterize(ImageView<ColorRgba8> target, const SpanFiller& filler) {
        lineTo(start);
        CoverageRow coverage;
        coverage.prepare(width);
        std::vector<Edge> active;
        std::int32_t left = 0;
        std::int32_t right = 0;
        for (int y = top / 256; y < (bottom + 255) / 256; ++y) {
            // The sums run on from row to row, since the side lists hold differences. Winding left
            // of the clip covers the whole row from column 0; that on the right is entered at
            // `width`, past the last pixel.
            left += leftWinding[y];
            right += rightWinding[y];
            if (left != 0)
                coverage.add(0, left);
            if (right != 0)
                coverage.add(width, right);
            active.insert(active.end(), starting[y].begin(), starting[y].end());
            for (Edge& edge : active)
                addPiece(edge, y, coverage);
            std::erase_if(active, [](const Edge& edge) { return edge.y == edge.bottom; });
            filler(coverage, target.crop({0, y, width, y + 1}), y);
        }
    }

private:
    struct Edge {
        std::int64_t x, dx, slope;
        int y, bottom;
    };

    void addLine(IntPoint from, IntPoint to) {
        if (from.y == to.y)
            return;
        const int direction = from.y < to.y ? 1 : -1;
        const IntPoint a = direction > 0 ? from : to;
        const IntPoint b = direction > 0 ? to : from;
        const int clipBottom = height * 256;
        if (a.y >= clipBottom || b.y <= 0)
            return;
        const auto xAt = [&](int y) { return int(a.x + std::int64_t{y - a.y} * (b.x - a.x) / (b.y - a.y)); };
        const IntPoint upper = a.y < 0 ? IntPoint{xAt(0), 0} : a;
        const IntPoint lower = b.y > clipBottom ? IntPoint{xAt(clipBottom), clipBottom} : b;
        top = std::min(top, upper.y);
        bottom = std::max(bottom, lower.y);

        // Cut where the line crosses a side of the clip; each piece then lies left of it, inside or right of
        // it.
        const int clipRight = width * 256;
        const auto yAt = [&](int x) {
            return int(upper.y + std::int64_t{x - upper.x} * (lower.y - upper.y) / (lower.x - upper.x));
        };
        std::vector<IntPoint> points{upper};
        // A point on the border counts as inside, so the test is true only if the two x differ,
        // and `yAt` cannot divide by zero.
        if ((upper.x < 0) != (lower.x < 0))
            points.push_back({0, yAt(0)});
        if ((upper.x > clipRight) != (lower.x > clipRight))
            points.push_back({clipRight, yAt(clipRight)});
        // The left crossing was added first. A line running leftwards meets the right side
        // earlier: with `clipRight` 2048, from x 3000 to -500, the crossings are 3000 and 952
        // away, so they are swapped to keep the pieces in order from top to bottom.
        if (points.size() == 3 && std::abs(points[2].x - upper.x) < std::abs(points[1].x - upper.x))
            std::swap(points[1], points[2]);
        points.push_back(lower);
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const IntPoint p = points[i];
            const IntPoint q = points[i + 1];
            // Comparing the sum of both ends avoids a halving. A piece from the border outwards
            // falls to its side, while an upright one exactly on the border is still an edge.
            const int doubledMiddle = p.x + q.x;
            if (doubledMiddle < 0)
                addSideLine(leftWinding, p.y, q.y, direction);
            else if (doubledMiddle > 2 * clipRight)
                addSideLine(rightWinding, p.y, q.y, direction);
            else
                addEdge(p, q, direction);
        }
    }

    static void addSideLine(std::vector<std::int32_t>& side, int topY, int bottomY, int direction) {
        if (topY == bottomY)
            return;
        // Stores differences whose running sum is the covered height times 128. From 64 to 512
        // downwards, rows 0 to 2 receive 24576, 8192 and -32768, which sum to 192 * 128, then 256
        // * 128, then 0.
        side[topY / 256] += direction * (32768 - (topY & 255) * 128);
        side[topY / 256 + 1] += direction * (topY & 255) * 128;
        side[bottomY / 256] += direction * ((bottomY & 255) * 128 - 32768);
        side[bottomY / 256 + 1] -= direction * (bottomY & 255) * 128;
    }

    void addEdge(IntPoint p, IntPoint q, int direction) {
        if (p.y == q.y)
            return;
        const std::int64_t dx = q.x - p.x;
        const std::int64_t dy = q.y - p.y;
        // Steeper than 256 is taken as 256, as the rasteriser does to keep an almost upright edge from
        // leaving a bright dot where it changes column.
        const std::int64_t slope =
            std::min((dy << 30) / std::max<std::int64_t>(std::abs(dx), 1), std::int64_t{256} << 30);
        // `x` has 32 fractional bits and `dx` is its step per 1/256 row. The slope, with 30
        // fractional bits, also carries the direction in its sign, where `addPiece` looks for it.
        starting[p.y / 256].push_back(
            {std::int64_t{p.x} << 32, (dx << 32) / dy, direction * slope, p.y, q.y});
    }

    /// The differences of the area right of the piece, column by column.
    static void addPiece(Edge& edge, int row, CoverageRow& coverage) {
        const int pieceBottom = std::min(edge.bottom, (row + 1) * 256);
        const int units = pieceBottom - edge.y;
        const int h = edge.slope < 0 ? -units : units;
        const auto xs = int(edge.x >> 32);
        edge.x += edge.dx * units;
        edge.y = pieceBottom;
        const auto xe = int(edge.x >> 32);
        const int low = std::min(xs, xe);
        const int high = std::max(xs, xe);
        const std::int64_t s = edge.slope;

        int column = low / 256;
        std::int64_t before = 0;
        // Takes the area covered in this column and enters its change from the column before. The
        // last call, with the full `h * 128`, carries the piece's height on to everything right of
        // it.
        const auto prefix = [&](std::int64_t area) {
            coverage.add(column++, int(area - before));
            before = area;
        };
        if (column == high / 256) {
            // Height times the mean distance to the column's right side. An upright piece a
            // quarter into its column over a full row gives 256 * (512 - 64 - 64) / 4 = 24576,
            // three quarters of 32768.
            prefix(std::int64_t{h} * (512 - (low & 255) - (high & 255)) >> 2);
        } else {
            const std::int64_t j = 256 - (low & 255);
            prefix(j * j * s >> 32);
            // The first column held a triangle; each one between holds the height reached at its
            // middle. For a full row crossing 1024 units from a column's left side, the slope is
            // 1/4 and the areas are 4096, 12288, 20480 and 28672. The last column is the full
            // height less the triangle still open.
            for (int k = column; k < high / 256; ++k)
                prefix(s * (j + 128 + 256 * (k - low / 256 - 1)) >> 23);
            prefix(std::int64_t{h} * 128 - (s * (high & 255) * (high & 255) >> 32));
        }
        prefix(std::int64_t{h} * 128);
    }

    int width, height;
    int top = INT32_MAX;
    int bottom = INT32_MIN;
    IntPoint start, pen;
    std::vector<std::int32_t> leftWinding, rightWinding;
    std::vector<std::vector<Edge>> starting;
};

} // namespace

TEST(ScanlineRasterizer, GivesTheBytesOfAPlainReadingOfItsRules) {
    std::minstd_rand random{7};
    constexpr ColorRgba8 white{255, 255, 255, 255};
    for (int round = 0; round < 600; ++round) {
        const int width = 8 + int(random() % 60);
        const int height = 8 + int(random() % 40);
        // Coarse grids make upright and level edges, and corners on whole pixels.
        const int grid = std::array{64, 16, 1}[round % 3];
        // Gives multiples of 1/64 pixel from 20 pixels before the image to just under 20 past it,
        // so that clipping is exercised on all sides. Such values are exact as floats and come to
        // whole units of 1/256.
        const auto coordinate = [&](int size) {
            return float(int(random() % ((size + 40) * 64 / grid)) * grid - 20 * 64) / 64;
        };
        std::vector<FloatPoint> corners(3 + random() % 6);
        for (FloatPoint& corner : corners)
            corner = {coordinate(width), coordinate(height)};
        // In each fifth round neighbouring corners share their x, which gives upright edges on the
        // finest grid too.
        for (std::size_t i = 0; round % 5 == 0 && i + 1 < corners.size(); i += 2)
            corners[i + 1].x = corners[i].x;
        const WindingRule rule = round % 2 == 0 ? WindingRule::nonZero : WindingRule::evenOdd;

        // Both images are made from the same `round`, so that pixels left alone by the fill agree
        // as well.
        auto drawn = randomImage<ColorRgba8>(width, height, round);
        VectorCanvas canvas;
        canvas.begin(drawn.view());
        canvas.state.windingRule = rule;
        canvas.useColor(white);
        canvas.moveTo(corners.back());
        for (const FloatPoint corner : corners)
            canvas.lineTo(corner);
        canvas.fill();

        auto expected = randomImage<ColorRgba8>(width, height, round);
        PlainRasterizer plain{width, height};
        const auto units = [](FloatPoint p) { return IntPoint{int(p.x * 256), int(p.y * 256)}; };
        plain.moveTo(units(corners.back()));
        for (const FloatPoint corner : corners)
            plain.lineTo(units(corner));
        const SolidFill solid{white};
        plain.rasterize(expected.view(), {solid, rule});

        ASSERT_EQ(differingArea(drawn.view(), expected.view()), IntRect{}) << "round " << round;
    }
}
