/// The gate's transfer curve in the gain map's own pixels: input level across, output level up.
#pragma once

#include "quorvane/editor/panels/levels.h"

#include <optional>

namespace quorvane {

class GainMapGeometry {
public:
    GainMapGeometry(zandrel::IntPoint panelSize, float thresholdDb, float mixPercent);

    /// The fractions are 0 at the plot's floor and 1 at its ceiling.
    [[nodiscard]] zandrel::FloatPoint pointOfFractions(float input, float output) const;
    [[nodiscard]] zandrel::FloatPoint pointOfLevels(float inputDb, float outputDb) const;

    // The curve, from left to right.
    [[nodiscard]] zandrel::FloatPoint foot() const;
    [[nodiscard]] zandrel::FloatPoint closedCorner() const;
    [[nodiscard]] zandrel::FloatPoint openCorner() const { return pointOfLevels(threshold, threshold); }
    [[nodiscard]] zandrel::FloatPoint top() const { return pointOfFractions(1, 1); }

    /// Whether the closed gate takes even the threshold's level below the plot.
    [[nodiscard]] bool isDepthOffScale() const { return threshold + depthDb < layout::plotFloorDb; }

    // A handle is `threshold` or `mix`.
    [[nodiscard]] zandrel::FloatPoint handlePosition(GateParam handle) const;
    [[nodiscard]] std::optional<GateParam> handleAt(zandrel::IntPoint point, bool hasThreshold) const;
    [[nodiscard]] float draggedValue(GateParam handle, zandrel::IntPoint point) const;

    const zandrel::FloatPoint size;
    const float scale;

private:
    [[nodiscard]] zandrel::FloatPoint depthHandle() const;

    const float margin = layout::plotMargin * scale;
    const zandrel::FloatPoint plotSize{size.x - 2 * margin, size.y - 2 * margin};
    const float threshold;
    const float depthDb; ///< What the closed gate adds to a level: from 0 down to minus infinity.
};

} // namespace quorvane
