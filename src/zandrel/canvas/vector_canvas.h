/// Fills paths of lines, curves and arcs into an RGBA8 view, anti-aliased, with a colour or a gradient.
///
/// An element keeps its canvas across frames, so that drawing allocates nothing in steady state, and calls
/// `begin` for each dirty rectangle. Nothing outside the target is touched. Any float is safe: an infinite
/// coordinate is merely far away, and a path with one that is not a number draws nothing. One thread uses a
/// canvas at a time.
#pragma once

#include "zandrel/canvas/canvas_gradient.h"
#include "zandrel/canvas/scanline_rasterizer.h"
#include "zandrel/core/memory.h"

#include <variant>

namespace zandrel {

/// Takes a point p to (dot(p, xRow) + offset.x, dot(p, yRow) + offset.y).
struct AffineTransform {
    FloatPoint xRow{1.0f, 0.0f};
    FloatPoint yRow{0.0f, 1.0f};
    FloatPoint offset;

    [[nodiscard]] constexpr FloatPoint apply(FloatPoint point) const {
        return FloatPoint{dot(point, xRow), dot(point, yRow)} + offset;
    }
};

struct CanvasState {
    AffineTransform transform;
    WindingRule windingRule = WindingRule::nonZero;
    BlendMode blendMode = BlendMode::sourceOver; ///< An unknown value counts as `sourceOver`.
};

class VectorCanvas {
public:
    /// Starts afresh on `view`: the initial state, an empty path and opaque black.
    void begin(ImageView<ColorRgba8> view);

    /// Starts afresh on `area` of `layer`, translated so that paths are given in the layer's coordinates.
    void begin(ImageView<ColorRgba8> layer, IntRect area);

    void translate(float x, float y) { state.transform.offset = state.transform.apply({x, y}); }

    void useColor(ColorRgba8 color) { currentFill = SolidFill{color}; }

    /// A gradient without stops, other than any handed out since `begin`, which is when it is taken back. The
    /// caller sets its type and its points.
    [[nodiscard]] CanvasGradient& newGradient();

    /// Reads the type and the points now, and the stops when it fills.
    void useGradient(CanvasGradient& gradient);

    void beginPath();
    void moveTo(float x, float y) { rasterizer.moveTo(toTarget({x, y})); }
    void lineTo(float x, float y) { rasterizer.lineTo(toTarget({x, y})); }
    void quadTo(float cx, float cy, float x, float y) {
        rasterizer.quadTo(toTarget({cx, cy}), toTarget({x, y}));
    }
    void cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y) {
        rasterizer.cubicTo(toTarget({c1x, c1y}), toTarget({c2x, c2y}), toTarget({x, y}));
    }
    void closePath() { rasterizer.closePath(); }

    void moveTo(FloatPoint point) { moveTo(point.x, point.y); }
    void lineTo(FloatPoint point) { lineTo(point.x, point.y); }
    void quadTo(FloatPoint control, FloatPoint end) { quadTo(control.x, control.y, end.x, end.y); }

    /// Adds a closed subpath.
    void addRect(float x, float y, float width, float height);

    /// Adds a line to the arc's start, then the arc, of at most one turn. Angles are in radians: 0 points
    /// right and they grow clockwise on the screen.
    void addArc(float x, float y, float radius, float startAngle, float endAngle, bool anticlockwise);

    /// Closes the path, paints it and consumes it.
    void fill();

    /// Replaces the path by a circle and fills it.
    void fillCircle(float x, float y, float radius);

    CanvasState state;

private:
    struct PooledGradient {
        CanvasGradient gradient;
        Owned<PooledGradient> next;
    };

    [[nodiscard]] FloatPoint toTarget(FloatPoint point);

    ImageView<ColorRgba8> target;
    ScanlineRasterizer rasterizer;
    bool pathHasNaN = false;
    std::variant<SolidFill, LinearFill, EllipticalFill> currentFill;
    Owned<PooledGradient> gradientPool;
    Owned<PooledGradient>* poolCursor = &gradientPool;
};

} // namespace zandrel
