/// Levels, as the two panels that plot them see them.
#pragma once

#include "quorvane/editor/layout.h"
#include "quorvane/model/gate_parameters.h"

#include <cmath>
#include <limits>

namespace quorvane {

inline constexpr float plotRangeDb = layout::plotCeilingDb - layout::plotFloorDb;

/// There is a grid line at every 10 dB.
inline constexpr int gridDivisions = 8;

/// 0 at the floor of a plot and 1 at its ceiling; not limited to these.
[[nodiscard]] constexpr float plotFraction(float levelDb) {
    return (levelDb - layout::plotFloorDb) / plotRangeDb;
}

[[nodiscard]] constexpr float plotLevelDb(float fraction) {
    return layout::plotFloorDb + plotRangeDb * fraction;
}

/// Minus infinity for anything that is not above 0; never NaN.
[[nodiscard]] inline float gainToDb(float gain) {
    return gain > 0 ? 8.685889f * std::log(gain) : -std::numeric_limits<float>::infinity();
}

[[nodiscard]] inline float dbToGain(float levelDb) {
    return std::exp(0.115129255f * levelDb);
}

/// Whether the threshold has any effect on the gate. It is shown and can be grabbed only then.
[[nodiscard]] inline bool detectorMatters(const GateParameters& parameters) {
    return !parameters.midiInput().currentValue() &&
           (!parameters.sequencerOn().currentValue() || parameters.sequencerWithDetector().currentValue() ||
            parameters.retrigger().currentValue());
}

} // namespace quorvane
