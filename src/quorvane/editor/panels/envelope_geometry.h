/// The gate's envelope in the envelope display's own pixels: time across, gain up.
#pragma once

#include "quorvane/editor/layout.h"
#include "quorvane/model/gate_param.h"

#include <optional>

namespace quorvane {

/// The milliseconds that the plot shows at each zoom.
inline constexpr std::array<float, 7> envelopeZoomSpans{38, 80, 160, 320, 640, 1280, 2800};
inline constexpr int widestZoom = envelopeZoomSpans.size() - 1;

struct EnvelopeShape {
    float attackMs;
    float holdMs;
    float releaseMs;
    float mixPercent;

    /// The closest zoom that shows all of it, or the widest.
    [[nodiscard]] int fittingZoom() const;
};

/// The rise or the fall: a quadratic curve that starts steeply.
struct EnvelopeSlope {
    zandrel::FloatPoint start;
    zandrel::FloatPoint end;

    [[nodiscard]] zandrel::FloatPoint control() const;

    /// `t` runs from 0 at the start to 1 at the end.
    [[nodiscard]] zandrel::FloatPoint pointAt(float t) const;
};

class EnvelopeGeometry {
public:
    EnvelopeGeometry(zandrel::IntPoint panelSize, EnvelopeShape envelope, int zoom);

    [[nodiscard]] float xOfTime(float ms) const { return margin + widthOfTime(ms); }
    [[nodiscard]] float widthOfTime(float ms) const { return plotWidth * ms / spanMs; }

    [[nodiscard]] EnvelopeSlope rise() const;
    [[nodiscard]] EnvelopeSlope fall() const;

    // A handle is `mix`, `attack`, `hold` or `release`.
    [[nodiscard]] zandrel::FloatPoint handlePosition(GateParam handle) const;
    [[nodiscard]] std::optional<GateParam> handleAt(zandrel::IntPoint point) const;
    [[nodiscard]] float draggedValue(GateParam handle, zandrel::IntPoint point) const;

    const zandrel::FloatPoint size;
    const int zoomIndex;
    const float scale;
    const float margin = layout::plotMargin * scale;
    const float openY = 50 * scale;        ///< Of a gain of 1.
    const float closedY = size.y - margin; ///< Of a gain of 0.

private:
    [[nodiscard]] float closedLevelY() const;

    const EnvelopeShape shape;
    const float plotWidth = size.x - 2 * margin;
    const float spanMs = envelopeZoomSpans[zoomIndex];
};

} // namespace quorvane
