/// Turns a path into the exact area it covers of each pixel, one row at a time, for a span filler to paint.
///
/// Work is in proportion to the edges and the pixels they cross, not to the size of the target. The buffers
/// only grow, so drawing allocates nothing in steady state. One thread uses a rasteriser at a time.
#pragma once

#include "zandrel/canvas/blend_mode.h"
#include "zandrel/canvas/edge.h"
#include "zandrel/canvas/span_filler.h"
#include "zandrel/graphics/image_view.h"

#include <limits>

namespace zandrel {

class ScanlineRasterizer {
public:
    /// In pixels. Points beyond this are moved onto it.
    static constexpr float coordinateLimit = 1 << 22;

    /// Discards the path and puts the pen at the origin. `clip` is in pixels and has no negative coordinate.
    void reset(IntRect clip);

    // Points are in the target's pixels, and are truncated to 1/256 of one.

    /// Closes the current subpath and starts another.
    void moveTo(FloatPoint point);
    void lineTo(FloatPoint end);
    void quadTo(FloatPoint control, FloatPoint end) { flattenQuad(control, end, deepestSubdivision); }
    void cubicTo(FloatPoint control1, FloatPoint control2, FloatPoint end) {
        flattenCubic(control1, control2, end, deepestSubdivision);
    }
    void closePath() { lineTo(subpathStart); }

    /// Paints the path into `target`, which holds the clip, and consumes it; the pen stays. Modes other than
    /// `sourceOver` go over the clip's whole width in each row that the path reaches.
    void rasterize(ImageView<ColorRgba8> target, const SpanFiller& filler, BlendMode mode);

private:
    /// Enough to flatten a curve as wide as the coordinate limit.
    static constexpr int deepestSubdivision = 12;
    static constexpr int noEdge = -1;

    /// What begins in one row. Every row is in this initial state while there is no path.
    struct Row {
        int firstEdge = noEdge;
        // Lines left or right of the clip count as lying on its side. These are the changes of their area
        // from the row above.
        std::uint32_t leftWinding = 0;
        std::uint32_t rightWinding = 0;

        friend bool operator==(Row, Row) = default;
    };

    struct PendingEdge {
        Edge edge;
        int next;
    };

    void flattenQuad(FloatPoint control, FloatPoint end, int depth);
    void flattenCubic(FloatPoint control1, FloatPoint control2, FloatPoint end, int depth);

    void addLine(IntPoint from, IntPoint to);
    void addLineWithinRows(IntPoint top, IntPoint bottom, int winding);
    void addSideLine(int x, int topY, int bottomY, int winding);
    void addEdge(IntPoint top, IntPoint bottom, int winding);
    void discardLines();

    void activateEdges(int index);
    [[nodiscard]] int endOfEqualRows(int y);
    void advanceActiveEdges(int y);
    void paint(ImageView<ColorRgba8> targetRows, int topY, const SpanFiller& filler, BlendMode mode);

    [[nodiscard]] Row& rowAt(int y) { return rows[static_cast<std::size_t>(y)]; }

    IntRect clipUnits;
    int firstRow = std::numeric_limits<int>::max();
    int endRow = 0;
    FloatPoint subpathStart;
    FloatPoint pen;

    GrowArray<Row> rows;
    GrowArray<PendingEdge> edges;
    GrowArray<Edge> activeEdges;
    CoverageRow coverage;
    GrowArray<ColorRgba8> scratchRow;
};

} // namespace zandrel
