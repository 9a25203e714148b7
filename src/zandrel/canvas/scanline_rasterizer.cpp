/*
 * Flattens lines and curves into edges in whole units, clips them, and sweeps the rows from top to
 * bottom to turn them into coverage that a span filler paints. Path calls end in `addLine`, which
 * files what lies inside the clip under the row where it begins, and reduces what lies beside the
 * clip to changes of winding. `rasterize` then picks up each row's changes and edges, lets the
 * active edges add their coverage, and paints. `reset` has to come first, since it sets the clip
 * and sizes the row table. The last subpath is not closed here, so the caller closes it before
 * `rasterize`.
 */
#include "zandrel/canvas/scanline_rasterizer.h"

#include "zandrel/core/numeric.h"

#include <cmath>

namespace zandrel {
namespace {

constexpr double quadFlatness = 0.1;  // Squared pixels between a control point and the middle of its curve.
constexpr double cubicFlatness = 0.5; // The square of both control points' distances from the chord, added.

/// A side line that ends in a row leaves changes in that row and the next.
constexpr int spareRows = 2;

// The limit of 2^22 pixels becomes 2^30 units at 256 to the pixel, which an int holds. The
// difference of two such values may not fit, so `valueAt` works in 64 bits.
IntPoint toUnits(FloatPoint point) {
    const auto convert = [](float pixels) {
        constexpr float limit = ScanlineRasterizer::coordinateLimit;
        return saturatingCast<int>(std::clamp(pixels, -limit, limit) * unitsPerPixel);
    };
    return {convert(point.x), convert(point.y)};
}

FloatPoint midpoint(FloatPoint a, FloatPoint b) {
    return (a + b) * 0.5f;
}

/// The value at `position` of what runs from `from` at `start` to `to` at `end`.
int valueAt(std::int64_t position, std::int64_t start, std::int64_t end, std::int64_t from, std::int64_t to) {
    // The product can reach 2^62. `start` and `end` must differ: `addLine` has already dropped
    // level lines, and an upright line never gets here for its x, as both its ends are kept or
    // both lie beyond one side.
    return static_cast<int>(from + (position - start) * (to - from) / (end - start));
}

} // namespace

void ScanlineRasterizer::reset(IntRect clip) {
    // The old path's rows are cleared before the table is resized, because `firstRow` and `endRow`
    // still refer to the old clip.
    discardLines();
    clipUnits = {clip.x1 * unitsPerPixel, clip.y1 * unitsPerPixel, clip.x2 * unitsPerPixel,
                 clip.y2 * unitsPerPixel};
    subpathStart = pen = {};
    coverage.prepare(clip.x2);
    rows.resize(static_cast<std::size_t>(clip.y2) + spareRows);
}

void ScanlineRasterizer::moveTo(FloatPoint point) {
    closePath();
    subpathStart = pen = point;
}

// The pen stays in unrounded pixels. Lines that meet convert the same point, so they share its
// units exactly and leave no gap.
void ScanlineRasterizer::lineTo(FloatPoint end) {
    addLine(toUnits(pen), toUnits(end));
    pen = end;
}

// Both flatness tests are so written that what is not a number counts as flat.

void ScanlineRasterizer::flattenQuad(FloatPoint control, FloatPoint end, int depth) {
    // All points are worked out before the recursion, because the first half's lines move the pen
    // to `middle`, where the second half has to start.
    const FloatPoint before = midpoint(pen, control);
    const FloatPoint after = midpoint(control, end);
    const FloatPoint middle = midpoint(before, after);
    // Each split quarters the distance. From (0, 0) by (4, 4) to (8, 0) the squares are 4, then
    // 0.25, then about 0.016, so the curve becomes four lines.
    if (depth > 0 && static_cast<double>(squaredLength(control - middle)) > quadFlatness) {
        flattenQuad(before, middle, depth - 1);
        flattenQuad(after, end, depth - 1);
    } else {
        lineTo(end);
    }
}

void ScanlineRasterizer::flattenCubic(FloatPoint control1, FloatPoint control2, FloatPoint end, int depth) {
    if (control1 == end && control2 == end)
        return;
    const FloatPoint chord = end - pen;
    // Each cross product is the chord's length times a control point's distance from it. Comparing
    // squares below avoids a root and a division: with a chord of 10 and both points 1 away, 400
    // is compared with 50, and the curve is split.
    const double bulge = static_cast<double>(std::abs(cross(chord, control1 - end))) +
                         static_cast<double>(std::abs(cross(chord, control2 - end)));
    // The test includes equality so that a loop that ends where it began, with a chord of zero, is
    // split and not taken for flat.
    if (depth > 0 && bulge * bulge >= cubicFlatness * static_cast<double>(squaredLength(chord))) {
        const FloatPoint first = midpoint(pen, control1);
        const FloatPoint between = midpoint(control1, control2);
        const FloatPoint last = midpoint(control2, end);
        const FloatPoint before = midpoint(first, between);
        const FloatPoint after = midpoint(between, last);
        flattenCubic(first, before, midpoint(before, after), depth - 1);
        flattenCubic(after, last, end, depth - 1);
    } else {
        lineTo(end);
    }
}

void ScanlineRasterizer::addLine(IntPoint from, IntPoint to) {
    if (from.y == to.y)
        return;
    const int winding = from.y < to.y ? 1 : -1;
    const IntPoint top = winding > 0 ? from : to;
    const IntPoint bottom = winding > 0 ? to : from;
    const int topY = std::max(top.y, clipUnits.y1);
    const int bottomY = std::min(bottom.y, clipUnits.y2);
    if (topY >= bottomY)
        return;

    firstRow = std::min(firstRow, pixelOf(topY));
    // Rounded up, as `endRow` is one past the last row touched: a bottom of 513 units gives 3, and
    // one of 512 gives 2.
    endRow = std::max(endRow, pixelOf(bottomY + unitsPerPixel - 1));
    const auto clipped = [&](IntPoint end, int y) {
        return y == end.y ? end : IntPoint{valueAt(y, top.y, bottom.y, top.x, bottom.x), y};
    };
    addLineWithinRows(clipped(top, topY), clipped(bottom, bottomY), winding);
}

void ScanlineRasterizer::addLineWithinRows(IntPoint top, IntPoint bottom, int winding) {
    const int topX = std::clamp(top.x, clipUnits.x1, clipUnits.x2);
    const int bottomX = std::clamp(bottom.x, clipUnits.x1, clipUnits.x2);
    // Both ends are beyond the same side, so the whole line counts as lying on it. An upright line
    // exactly on the side is not caught here and becomes an edge.
    if (topX == bottomX && topX != top.x && bottomX != bottom.x)
        return addSideLine(topX, top.y, bottom.y, winding);

    const auto clipped = [&](IntPoint end, int x) {
        return x == end.x ? end : IntPoint{x, valueAt(x, top.x, bottom.x, top.y, bottom.y)};
    };
    // The line is cut into a part before it enters the clip, a part inside and a part after it
    // leaves, which together keep its full height. With the left side at 0, a line from (-256, 0)
    // to (256, 512) gives a side line from 0 to 256 and an edge from there to 512.
    const IntPoint entry = clipped(top, topX);
    const IntPoint exit = clipped(bottom, bottomX);
    addSideLine(entry.x, top.y, entry.y, winding);
    addEdge(entry, exit, winding);
    addSideLine(exit.x, exit.y, bottom.y, winding);
}

void ScanlineRasterizer::addSideLine(int x, int topY, int bottomY, int winding) {
    if (topY == bottomY)
        return;
    const auto side = x == clipUnits.x1 ? &Row::leftWinding : &Row::rightWinding;
    // Adds winding to everything below `y`, and the second call takes it away again below the
    // bottom. From 64 to 640 units, the running sums for rows 0 to 3 are 3/4, 1, 1/2 and 0 of full
    // coverage. A bottom on the clip's lower border writes to both spare rows.
    const auto addFromHereDown = [&](int y, int sign) {
        const int missed = fractionOf(y) * coveragePerUnit;
        rowAt(pixelOf(y)).*side += static_cast<std::uint32_t>(sign * (fullCoverage - missed));
        rowAt(pixelOf(y) + 1).*side += static_cast<std::uint32_t>(sign * missed);
    };
    addFromHereDown(topY, winding);
    addFromHereDown(bottomY, -winding);
}

void ScanlineRasterizer::addEdge(IntPoint top, IntPoint bottom, int winding) {
    if (top.y == bottom.y)
        return;
    int& firstEdge = rowAt(pixelOf(top.y)).firstEdge;
    // The new edge becomes the head of its row's list and keeps the old head as `next`. The links
    // are indices, so they stay valid when `edges` grows.
    edges.append({{top, bottom, winding}, std::exchange(firstEdge, static_cast<int>(edges.size()))});
}

void ScanlineRasterizer::discardLines() {
    // Only rows that the path can have changed are put back. Without a path `firstRow` is the
    // largest int and the loop does not run.
    for (int y = firstRow; y < endRow + spareRows; ++y)
        rowAt(y) = {};
    edges.clear();
    firstRow = std::numeric_limits<int>::max();
    endRow = 0;
}

void ScanlineRasterizer::rasterize(ImageView<ColorRgba8> target, const SpanFiller& filler, BlendMode mode) {
    // Running sums of the rows' changes. They are unsigned so that negative windings wrap, and the
    // casts below bring the sign back.
    std::uint32_t leftArea = 0;
    std::uint32_t rightArea = 0;
    for (int y = firstRow; y < endRow;) {
        const Row row = rowAt(y);
        leftArea += row.leftWinding;
        rightArea += row.rightWinding;
        if (leftArea != 0)
            coverage.add(pixelOf(clipUnits.x1), static_cast<int>(leftArea));
        if (rightArea != 0)
            coverage.add(pixelOf(clipUnits.x2), static_cast<int>(rightArea));
        activateEdges(row.firstEdge);

        // New edges must be active by now, since they decide how many rows are alike. Other modes
        // go through a scratch buffer that holds one row.
        const int end = mode == BlendMode::sourceOver ? endOfEqualRows(y) : y + 1;
        // The rows of a group share one coverage, so the edges cross only its last row and are
        // then ready for the row after it.
        advanceActiveEdges(end - 1);
        paint({pixelOf(clipUnits.x2), end - y, target.pitch, target.row(y)}, y, filler, mode);
        y = end;
    }
    discardLines();
}

void ScanlineRasterizer::activateEdges(int index) {
    while (index != noEdge) {
        const PendingEdge& pending = edges[static_cast<std::size_t>(index)];
        activeEdges.append(pending.edge);
        index = pending.next;
    }
}

/// Between upright edges one row's coverage serves all that follow, which makes bars and rectangles cheap.
int ScanlineRasterizer::endOfEqualRows(int y) {
    // Rows can be grouped only while no active edge ends or slants and no row brings anything new.
    // From row 10, with a limit of 20 and an edge that begins in row 15, the group is rows 10 to
    // 14.
    int limit = endRow;
    for (const Edge& edge : activeEdges) {
        if (!edge.repeatsEachRow())
            return y + 1;
        limit = std::min(limit, edge.endOfWholeRows());
    }
    int end = y + 1;
    while (end < limit && rowAt(end) == Row{})
        ++end;
    return end;
}

void ScanlineRasterizer::advanceActiveEdges(int y) {
    // Going backwards, any edge that a removal moves into the gap has already been crossed.
    for (std::size_t i = activeEdges.size(); i-- > 0;) {
        activeEdges[i].crossRow(y, coverage);
        if (activeEdges[i].isFinished())
            activeEdges.removeUnordered(i);
    }
}

void ScanlineRasterizer::paint(ImageView<ColorRgba8> targetRows, int topY, const SpanFiller& filler,
                               BlendMode mode) {
    if (mode == BlendMode::sourceOver)
        return filler(coverage, targetRows, topY);

    // The fill is painted onto transparent pixels first, so that `combineRow` also sees those the
    // path leaves uncovered.
    scratchRow.assign(static_cast<std::size_t>(targetRows.width), {});
    filler(coverage, {targetRows.width, 1, 0, scratchRow.data()}, topY);
    const auto left = static_cast<std::size_t>(pixelOf(clipUnits.x1));
    combineRow(mode, std::span{scratchRow}.subspan(left), targetRows.rowSpan(0).subspan(left));
}

} // namespace zandrel
