/// Where things lie in the level display, in its own pixels.
#pragma once

#include "quorvane/editor/design_scale.h"
#include "quorvane/editor/panels/levels.h"

namespace quorvane {

enum class LevelDisplayZone { none, thresholdZone, manualOpenButton, midiButton };

struct LevelGeometry {
    explicit LevelGeometry(zandrel::IntPoint size)
        : width{static_cast<float>(size.x)}, scale{scaleOf(size.y, layout::levelDisplay.height())} {}

    /// `fraction` is 0 at the bottom of the scale and 1 at its top.
    [[nodiscard]] float yOfFraction(float fraction) const { return margin + scaleHeight * (1 - fraction); }

    /// Both stop at the ends of the scale.
    [[nodiscard]] float yOfLevel(float levelDb) const {
        return yOfFraction(std::clamp(plotFraction(levelDb), 0.0f, 1.0f));
    }
    [[nodiscard]] float fractionAt(int y) const {
        return std::clamp(1 - (static_cast<float>(y) - margin) / scaleHeight, 0.0f, 1.0f);
    }

    [[nodiscard]] LevelDisplayZone zoneAt(zandrel::IntPoint point, bool hasThreshold) const {
        if (toPixels({0, 310, 13, 336}, scale).contains(point))
            return LevelDisplayZone::manualOpenButton;
        if (toPixels({13, 310, 59, 336}, scale).contains(point))
            return LevelDisplayZone::midiButton;
        const bool isInMeter = static_cast<float>(point.y) < meterHeight;
        return isInMeter && hasThreshold ? LevelDisplayZone::thresholdZone : LevelDisplayZone::none;
    }

    float width;
    float scale;
    float margin = layout::plotMargin * scale;
    float meterHeight = layout::meterHeight * scale;
    float scaleHeight = meterHeight - 2 * margin;
};

} // namespace quorvane
