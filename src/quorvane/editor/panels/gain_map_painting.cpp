/*
 * Paints the transfer plot, its handles and the trail of recent signal positions. The readings are
 * first condensed into a few mean points, and these, the geometry and the handle colours are
 * worked out once, before the loop over the dirty rectangles. The trail comes last and so lies
 * over the handles.
 */
#include "quorvane/editor/panels/gain_map.h"
#include "quorvane/editor/panels/palette.h"
#include "quorvane/editor/panels/panel_painter.h"

namespace quorvane {
namespace {

using namespace zandrel;

// The window of 240 readings makes 10 trail points. The alpha in `paintTrail` depends on that
// number.
constexpr std::size_t readingsPerTrailPoint = 24;

/// Far below the plot, but finite, so that the trail of a gate that shuts completely still has a direction.
constexpr float trailFloorDb = -200;

struct Trail {
    std::array<FloatPoint, GainMap::historyLength / readingsPerTrailPoint> points; ///< Oldest first.
    // Only this many of `points` are filled in.
    std::size_t count;
};

// `readings` must not be empty, as its size is the divisor.
FloatPoint meanPoint(const GainMapGeometry& plot, std::span<const GainReading> readings) {
    float levelSum = 0;
    float gainSum = 0;
    for (const GainReading& reading : readings) {
        levelSum += reading.levelDb;
        gainSum += reading.gain;
    }
    const auto count = static_cast<float>(readings.size());
    const float inputDb = levelSum / count;
    // Gains are averaged before the conversion to dB. Half the readings at 1 and half at 0 give
    // 0.5, about -6 dB, whereas a mean of dB values would be minus infinity. The floor applies
    // when the mean gain itself is 0.
    return plot.pointOfLevels(inputDb, std::max(inputDb + gainToDb(gainSum / count), trailFloorDb));
}

Trail makeTrail(const GainMapGeometry& plot, std::span<const GainReading> readings) {
    // Only full groups make a point, so of 50 readings the last 2 are left out, and fewer than 24
    // give no trail.
    Trail trail{.count = readings.size() / readingsPerTrailPoint};
    for (std::size_t index = 0; index < trail.count; ++index)
        trail.points[index] =
            meanPoint(plot, readings.subspan(index * readingsPerTrailPoint, readingsPerTrailPoint));
    return trail;
}

void paintArea(const PanelPainter& painter, const GainMapGeometry& plot) {
    painter.useAreaGradient(plot.size * 0.5f, plot.size, 70);
    // The foot lies on the plot's floor, so the closing edge from the lower right corner runs
    // along it. When the depth is off scale, the foot and the closed corner coincide and the left
    // side is vertical.
    fillPolygon(painter.canvas, {plot.foot(), plot.closedCorner(), plot.openCorner(), plot.top(),
                                 plot.pointOfFractions(1, 0)});
}

void paintGrid(VectorCanvas& canvas, const GainMapGeometry& plot) {
    // One point on the diagonal serves both directions: its x places a vertical line and its y a
    // horizontal one.
    const auto crossing = [&plot](int line) {
        const float fraction = static_cast<float>(line) / gridDivisions;
        return plot.pointOfFractions(fraction, fraction);
    };
    canvas.useColor(palette::black.withAlpha(40));
    for (int line = 0; line <= gridDivisions; ++line)
        fillVerticalBar(canvas, crossing(line).x, 0, plot.size.y, 1);
    for (int line = 0; line <= gridDivisions; ++line)
        fillHorizontalBar(canvas, 0, plot.size.x, crossing(line).y, 1);
}

void paintCurve(VectorCanvas& canvas, const GainMapGeometry& plot) {
    const float width = lineWidth * plot.scale;
    canvas.useColor(palette::salmon);
    fillThickSegment(canvas, plot.foot(), plot.closedCorner(), width);
    fillThickSegment(canvas, plot.closedCorner(), plot.openCorner(), width);
    fillThickSegment(canvas, plot.openCorner(), plot.top(), width);
}

/// Older segments are thinner and fainter.
void paintTrail(VectorCanvas& canvas, const Trail& trail) {
    // A segment needs two points, so a trail of one draws nothing. With 10 points `end` reaches 9
    // and the alpha 216. From 11 segments on, 24 * 11 = 264 would no longer fit in the byte, so a
    // longer trail needs a smaller step.
    for (std::size_t end = 1; end < trail.count; ++end) {
        canvas.useColor(palette::ice.withAlpha(static_cast<std::uint8_t>(24 * end)));
        fillThickSegment(canvas, trail.points[end - 1], trail.points[end],
                         0.8f + 0.22f * static_cast<float>(end - 1));
    }
}

/// For a handle that is shown at the edge of the plot while its value lies beyond.
ColorRgba8 dimmed(ColorRgba8 color) {
    return mapChannels([](int channel) { return static_cast<std::uint8_t>(channel - 64); }, color)
        .withAlpha(175);
}

} // namespace

void GainMap::drawRawLayer(ImageView<ColorRgba8> layer, DirtyRects rects) {
    const GainMapGeometry plot = geometry();
    const Trail trail = makeTrail(plot, history.fresh());
    const bool hasThreshold = detectorMatters(parameters);
    const ColorRgba8 thresholdColor = palette::handle(isEdited(GateParam::threshold));
    const ColorRgba8 depthColor = palette::handle(isEdited(GateParam::mix));
    const std::optional<GateParam> framed = framedHandle();

    for (const IntRect rect : rects) {
        const PanelPainter painter{canvas, layer, rect, plot.scale};
        paintArea(painter, plot);
        paintGrid(canvas, plot);
        paintCurve(canvas, plot);
        // A depth below the plot is drawn on its floor, and the dimmed colour shows that the real
        // value lies further down.
        painter.fillDot(plot.handlePosition(GateParam::mix),
                        plot.isDepthOffScale() ? dimmed(depthColor) : depthColor);
        // The same condition governs the hit test, so the threshold's handle is visible just when
        // it can be picked up.
        if (hasThreshold)
            painter.fillDot(plot.handlePosition(GateParam::threshold), thresholdColor);
        if (framed)
            painter.frameHandle(plot.handlePosition(*framed));
        paintTrail(canvas, trail);
    }
}

} // namespace quorvane
