/*
 * Draws the level display's raw layer. A draw first reduces the whole reading history to one
 * summary, then settles the threshold's height, the marker's colour and the zone under the
 * pointer, and only then visits the dirty rectangles, so that all of them show the same state.
 * Each rectangle gets its own painter and is painted from back to front: meter, threshold marker,
 * handle frame, buttons, hover glow. LevelGeometry turns decibels and pointer positions into
 * pixels, with y growing downwards.
 */
#include "quorvane/editor/panels/level_display.h"
#include "quorvane/editor/panels/palette.h"
#include "quorvane/editor/panels/panel_painter.h"
#include "zandrel/graphics/blend.h"

namespace quorvane {
namespace {

using namespace zandrel;

constexpr ColorRgba8 closedBand = palette::clay.withAlpha(184);
// Used both for the gain shade over the meter and for the ghost marker that follows the pointer.
constexpr ColorRgba8 veil{243, 243, 243, 60};
constexpr ColorRgba8 buttonGlow = palette::ice.withAlpha(30);

struct LevelSummary {
    float meanDb;
    float deviationDb;
    float gainDb;
    std::uint8_t openShare;

    // The share runs from 0 for no open reading to 255 for all open. Exactly half truncates to
    // 127, so "mostly" takes slightly more than half.
    [[nodiscard]] bool wasEverOpen() const { return openShare > 0; }
    [[nodiscard]] bool wasMostlyOpen() const { return openShare > 128; }
};

// Needs at least one reading, because the means divide by the count. The deviation comes from the
// mean of the squares: levels of -20 and -40 dB have mean -30 and mean square 1000, and the root
// of 1000 - 900 is 10 dB. Rounding can push that difference just below 0 when the levels are
// nearly equal; the max keeps the root from becoming NaN. Gains are averaged as factors and
// converted afterwards, so one closed reading does not drag the result to minus infinity.
LevelSummary summarize(std::span<const LevelReading> readings) {
    double sum = 0;
    double sumOfSquares = 0;
    float gainSum = 0;
    int openCount = 0;
    for (const LevelReading& reading : readings) {
        const double levelDb = reading.levelDb;
        sum += levelDb;
        sumOfSquares += levelDb * levelDb;
        gainSum += reading.gain;
        openCount += reading.gateOpen ? 1 : 0;
    }
    const auto count = static_cast<float>(readings.size());
    const double mean = sum / count;
    return {.meanDb = static_cast<float>(mean),
            .deviationDb = static_cast<float>(std::sqrt(std::max(sumOfSquares / count - mean * mean, 0.0))),
            .gainDb = gainToDb(gainSum / count),
            .openShare = shareOf(openCount, readings.size())};
}

/// Darker while the level that holds the gate open lies over it.
ColorRgba8 markerColor(bool isHot, bool isEdited) {
    if (!isHot)
        return palette::handle(isEdited);
    return isEdited ? ColorRgba8{122, 207, 207, 255} : ColorRgba8{203, 150, 150, 255};
}

// The solid band reaches from the bottom of the scale to one deviation below the mean, and a band
// of half the opacity goes on to one deviation above it. With a mean of -30 and a deviation of 10
// dB they meet at -40 and end at -20.
void paintMeter(const PanelPainter& painter, const LevelGeometry& meter, const LevelSummary& summary) {
    const float left = meter.margin;
    const float right = meter.width - meter.margin;
    const float yLow = meter.yOfLevel(summary.meanDb - summary.deviationDb);
    const float yHigh = meter.yOfLevel(summary.meanDb + summary.deviationDb);
    const ColorRgba8 band = blend(closedBand, palette::ice, summary.openShare);
    painter.fillBox({left, yLow}, {right, meter.yOfFraction(0)}, band);
    painter.fillBox({left, yHigh}, {right, yLow}, band.withAlpha(band.a / 2));

    // The shade hangs from the ceiling down to the mean gain. A gain of 1 is 0 dB and leaves it
    // empty; a gain of 0 is minus infinity, which yOfLevel stops at the bottom, so the whole scale
    // is shaded.
    const float yGain = meter.yOfLevel(layout::plotCeilingDb + summary.gainDb);
    painter.fillBox({left + meter.margin, meter.yOfFraction(1)}, {right - meter.margin, yGain}, veil);

    painter.canvas.useColor(palette::black.withAlpha(20));
    // Runs to gridDivisions inclusive, since both ends of the scale get a line: 8 divisions make 9
    // lines.
    for (int line = 0; line <= gridDivisions; ++line) {
        const float y = meter.yOfFraction(static_cast<float>(line) / gridDivisions);
        fillHorizontalBar(painter.canvas, 0, meter.width, y, 1);
    }
}

void paintMarker(const PanelPainter& painter, const LevelGeometry& meter, float y, ColorRgba8 color) {
    painter.canvas.useColor(color);
    fillHorizontalBar(painter.canvas, meter.margin, meter.width - meter.margin, y, lineWidth * meter.scale);
    painter.fillDot({meter.width / 2, y}, color);
}

// Positions are in design units and are scaled here. The lit MIDI label borrows the alpha of the
// unlit one, so only its hue changes.
void paintButtons(const PanelPainter& painter, bool midiIsOn, bool lightIsOn) {
    constexpr std::string_view filledSquare = "\xFE";
    painter.drawText("MIDI", FloatPoint{15, 319} * painter.scale,
                     midiIsOn ? palette::ice.withAlpha(palette::label.a) : palette::label);
    painter.drawText(filledSquare, FloatPoint{4, 315} * painter.scale,
                     lightIsOn ? palette::ice : palette::label.withAlpha(150), halvorn::BitmapFont::pc8x16);
}

// The glowing boxes differ from the hit areas in zoneAt, so changing one does not move the other.
// The ghost marker goes through fractionAt and back, which holds it within the scale when the
// pointer is in the margin.
void paintHover(const PanelPainter& painter, const LevelGeometry& meter, LevelDisplayZone zone,
                int pointerY) {
    if (zone == LevelDisplayZone::manualOpenButton)
        painter.fillBox(toPixels({0, 313, 15, 332}, meter.scale), buttonGlow);
    else if (zone == LevelDisplayZone::midiButton)
        painter.fillBox(toPixels({10, 313, 50, 332}, meter.scale), buttonGlow);
    else if (zone == LevelDisplayZone::thresholdZone)
        paintMarker(painter, meter, meter.yOfFraction(meter.fractionAt(pointerY)), veil);
}

} // namespace

void LevelDisplay::drawRawLayer(ImageView<ColorRgba8> layer, DirtyRects rects) {
    const LevelGeometry meter{size()};
    const LevelSummary summary = summarize(history.all());
    const bool hasThreshold = detectorMatters(parameters);
    const bool midiIsOn = parameters.midiInput().currentValue();
    const float thresholdY = meter.yOfLevel(valueOf(GateParam::threshold));
    // A smaller y is a higher level, so this asks whether the mean lies above the threshold. Both
    // are clamped to the scale: if both are beyond the same end they are equal, and the marker is
    // not hot.
    const bool isHot = summary.wasMostlyOpen() && meter.yOfLevel(summary.meanDb) < thresholdY;
    const ColorRgba8 marker = markerColor(isHot, isEdited(GateParam::threshold));
    // Also guards the uses of the pointer below, which may be empty. When not browsing, the
    // pressed zone decides, so the threshold stays framed during a drag even if the pointer strays
    // over a button.
    const bool isBrowsing = pointer && isHovered() && !isDragged();
    const LevelDisplayZone touchedZone = isBrowsing ? meter.zoneAt(*pointer, hasThreshold) : pressedZone;

    for (const IntRect rect : rects) {
        const PanelPainter painter{canvas, layer, rect, meter.scale};
        paintMeter(painter, meter, summary);
        if (hasThreshold)
            paintMarker(painter, meter, thresholdY, marker);
        if (touchedZone == LevelDisplayZone::thresholdZone)
            painter.frameHandle({meter.width / 2, thresholdY});
        paintButtons(painter, midiIsOn, summary.wasEverOpen());
        if (isBrowsing)
            paintHover(painter, meter, touchedZone, pointer->y);
    }
}

} // namespace quorvane
