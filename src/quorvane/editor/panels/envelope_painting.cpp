/*
 * Paints the envelope plot from one geometry and one summary of the recent readings. Both are
 * taken before the loop over the dirty rectangles, so that all of them show the same state even if
 * the zoom or a parameter changes meanwhile. The summary's shares colour the stretches of the
 * curve and fade the moving dots, and its mean envelope places those dots. Painting goes from back
 * to front, with the handles over the curve.
 */
#include "quorvane/editor/panels/envelope_display.h"
#include "quorvane/editor/panels/palette.h"
#include "quorvane/editor/panels/time_axis.h"
#include "zandrel/graphics/blend.h"

namespace quorvane {
namespace {

using namespace zandrel;

constexpr ColorRgba8 sounding{150, 255, 255, 255};

/// How much of the window the gate spent in each phase.
struct Activity {
    // The shares serve both as blend amounts for the line and as alpha for the dots.
    std::uint8_t attackShare;
    std::uint8_t openShare;
    std::uint8_t releaseShare;
    float meanEnvelope;
};

Activity summarize(std::span<const EnvelopeReading> readings) {
    const auto share = [readings](EnvelopePhase phase) {
        // Counts are measured against the full window, not against the readings at hand. With only
        // 60 readings, all in attack, the share is that of 60 in 120, so the stretch is not fully
        // lit.
        return shareOf(std::ranges::count(readings, phase, &EnvelopeReading::phase),
                       EnvelopeDisplay::historyLength);
    };
    float sum = 0;
    for (const EnvelopeReading& reading : readings)
        sum += reading.envelope;
    // Without the test, an empty window would divide zero by zero and pass NaN on as the mean.
    return {share(EnvelopePhase::attack), share(EnvelopePhase::open), share(EnvelopePhase::release),
            readings.empty() ? 0 : sum / static_cast<float>(readings.size())};
}

void paintArea(const PanelPainter& painter, const EnvelopeGeometry& plot) {
    const EnvelopeSlope rise = plot.rise();
    const EnvelopeSlope fall = plot.fall();
    painter.useAreaGradient({plot.margin, plot.openY}, {plot.openY, plot.closedY}, 95);
    VectorCanvas& canvas = painter.canvas;
    canvas.beginPath();
    // The outline starts on the floor, follows the same curves as the line, and comes down at the
    // right edge. Filling joins the last point to the first along the floor.
    canvas.moveTo(plot.margin, plot.closedY);
    canvas.lineTo(rise.start);
    canvas.quadTo(rise.control(), rise.end);
    canvas.lineTo(fall.start);
    canvas.quadTo(fall.control(), fall.end);
    canvas.lineTo(plot.size.x, fall.end.y);
    canvas.lineTo(plot.size.x, plot.closedY);
    canvas.fill();
}

/// The line keeps its width in pixels at every scale.
void paintEnvelope(const PanelPainter& painter, const EnvelopeGeometry& plot, const Activity& activity) {
    const EnvelopeSlope rise = plot.rise();
    const EnvelopeSlope fall = plot.fall();
    VectorCanvas& canvas = painter.canvas;
    canvas.useColor(blend(palette::salmon, sounding, activity.attackShare));
    fillThickQuadCurve(canvas, rise.start, rise.control(), rise.end, lineWidth);
    canvas.useColor(blend(palette::salmon, sounding, activity.openShare));
    fillThickSegment(canvas, rise.end, fall.start, lineWidth);
    canvas.useColor(blend(palette::salmon, sounding, activity.releaseShare));
    fillThickQuadCurve(canvas, fall.start, fall.control(), fall.end, lineWidth);
    // Past the release the gate is closed, which is none of the three phases, so this stretch
    // keeps its plain colour.
    canvas.useColor(palette::salmon);
    fillThickSegment(canvas, fall.end, {plot.size.x, fall.end.y}, lineWidth);

    // The mean envelope is used as the curve's parameter, not as a height. It covers the whole
    // window, so readings from other phases move the dot too.
    if (activity.attackShare > 0)
        painter.fillDot(rise.pointAt(activity.meanEnvelope), sounding.withAlpha(activity.attackShare));
    // The envelope falls during the release while the curve's parameter grows, so it is reversed:
    // a mean of 0.25 puts the dot at 0.75 along the fall.
    if (activity.releaseShare > 0)
        painter.fillDot(fall.pointAt(1 - activity.meanEnvelope), sounding.withAlpha(activity.releaseShare));
}

/// A column of squares, in which the current zoom's is the large one.
void paintZoomIndicator(const PanelPainter& painter, const EnvelopeGeometry& plot) {
    for (int zoom = 0; zoom <= widestZoom; ++zoom) {
        // At scale 1 the closest zoom's square is 77 pixels above the bottom, and the widest's is
        // 60 pixels lower, at 17.
        const FloatPoint center =
            plot.size + FloatPoint{-17, static_cast<float>(10 * zoom - 77)} * plot.scale;
        const float half = (zoom == plot.zoomIndex ? 4.0f : 2.0f) * plot.scale;
        painter.fillBox(center - FloatPoint{half, half}, center + FloatPoint{half, half},
                        palette::black.withAlpha(35));
    }
}

} // namespace

void EnvelopeDisplay::drawRawLayer(ImageView<ColorRgba8> layer, DirtyRects rects) {
    const EnvelopeGeometry plot = geometry();
    const Activity activity = summarize(history.fresh());
    const std::optional<GateParam> framed = framedHandle();
    // The curve and the area run on to the panel's right edge, so this clip is what keeps the
    // margin free. Adding 0.5 rounds to the nearest pixel: 390.6 becomes 391.
    const IntRect upToRightMargin{0, 0, static_cast<int>(plot.size.x + 0.5f - plot.margin), height()};

    for (const IntRect rect : rects) {
        const PanelPainter painter{canvas, layer, intersection(rect, upToRightMargin), plot.scale};
        paintArea(painter, plot);
        paintTimeAxis(painter, plot);
        paintEnvelope(painter, plot, activity);
        for (const GateParam handle :
             {GateParam::mix, GateParam::hold, GateParam::attack, GateParam::release}) {
            // The fall ends at the closed level, which the mix sets, so editing the mix moves the
            // release handle as well.
            const bool movesWithMix = handle == GateParam::release && isEdited(GateParam::mix);
            painter.fillDot(plot.handlePosition(handle), palette::handle(isEdited(handle) || movesWithMix));
        }
        if (framed)
            painter.frameHandle(plot.handlePosition(*framed));
        paintZoomIndicator(painter, plot);
    }
}

} // namespace quorvane
