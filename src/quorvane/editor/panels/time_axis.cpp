/*
 * Paints the ruler: paintTimeAxis steps through whole milliseconds from 0 until the plot's width
 * is used up, spaced by finestTickMs for the current zoom. kindOfTick picks a tick's look from
 * tickKinds, and the kind's zoom range decides whether paintLabel adds the number.
 */
#include "quorvane/editor/panels/time_axis.h"

#include "quorvane/editor/panels/palette.h"
#include "zandrel/core/numeric.h"
#include "zandrel/core/text.h"

namespace quorvane {
namespace {

using namespace zandrel;

struct ZoomRange {
    int first;
    int last;

    [[nodiscard]] constexpr bool contains(int zoom) const { return first <= zoom && zoom <= last; }
};

constexpr ZoomRange never{0, -1};

struct TickKind {
    int periodMs;
    float length;    ///< Design units.
    float thickness; ///< Line widths.
    ZoomRange labelled;
    std::optional<float> labelLead; ///< Design units from the label's start to the tick; centred without.
};

/// A time gets the first kind whose period divides it.
constexpr std::array<TickKind, 7> tickKinds{{
    {1000, 14, 1.7f, {0, widestZoom}, 15},
    {500, 11, 1.4f, {4, 5}, 11},
    {100, 8, 1.0f, {2, 3}, 11},
    {50, 6, 0.9f, {1, 2}},
    {10, 4, 0.8f, {0, 0}},
    {5, 2, 1.0f, never},
    {1, 2, 0.6f, never},
}};

// Indexed by zoomIndex. Each spacing divides every period labelled at its zoom, so counting from 0
// cannot step over a labelled tick.
constexpr std::array<int, envelopeZoomSpans.size()> finestTickMs{1, 10, 10, 10, 100, 100, 100};

// In design units.
constexpr float labelTop = 30;
constexpr float glyphWidth = 8;

// Needs tickKinds to run from the longest period to the shortest, so that 1500 takes the 500 kind
// and not the 100 one. The last period, 1, divides everything, so the search always finds a kind
// to dereference.
const TickKind& kindOfTick(int ms) {
    return *std::ranges::find_if(tickKinds, [ms](const TickKind& kind) { return ms % kind.periodMs == 0; });
}

void paintLabel(const PanelPainter& painter, int ms, float tickX, std::optional<float> lead) {
    std::array<char, 8> buffer{};
    const std::string_view text = formatText(buffer, "%d", ms);
    const int halfWidth = static_cast<int>(text.size()) * nearest(glyphWidth * painter.scale) / 2;
    const float x = tickX - (lead ? *lead * painter.scale : static_cast<float>(halfWidth - 1));
    painter.drawText(text, {x, labelTop * painter.scale + 0.5f}, palette::label);
}

} // namespace

void paintTimeAxis(const PanelPainter& painter, const EnvelopeGeometry& plot) {
    painter.canvas.useColor(palette::label.withAlpha(205));
    for (int ms = 0; plot.widthOfTime(static_cast<float>(ms)) < plot.size.x;
         ms += finestTickMs[plot.zoomIndex]) {
        const TickKind& kind = kindOfTick(ms);
        const float x = plot.xOfTime(static_cast<float>(ms));
        fillVerticalBar(painter.canvas, x, plot.margin, plot.margin + kind.length * plot.scale,
                        kind.thickness * lineWidth * plot.scale);
        // Zero gets a lead of half a glyph, 4 units, which centres its single digit; the 15 of its
        // kind suits four digits.
        if (kind.labelled.contains(plot.zoomIndex))
            paintLabel(painter, ms, x, ms == 0 ? glyphWidth / 2 : kind.labelLead);
    }
}

} // namespace quorvane
