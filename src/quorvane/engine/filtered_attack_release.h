/// A one-pole envelope whose time constant is itself smoothed, so that the change between attack
/// and release leaves no corner. A steady level lengthens the release.
///
/// Allocates nothing. Audio thread only.
#pragma once

#include "quorvane/model/readings.h"

#include <limits>
#include <span>

namespace quorvane {

class FilteredAttackRelease {
public:
    void prepare(float newSampleRate);

    /// Replaces the input in `values` with the envelope, which starts at its first input.
    /// `lowerSpread` is the detector's measure, in dB, of how much the level moves.
    void process(std::span<float> values, std::span<const float> lowerSpread, float attackMs, float releaseMs,
                 std::span<EnvelopePhase> phases);

private:
    double sampleRate = 0;
    double envelope = 0;
    bool started = false;
    float smoothedTime = 0; ///< In seconds.
    float timeSmoothing = 0;
    /// The time that `sharedShare` is the per-frame share for; NaN, which equals no time, until the first.
    float sharedTime = std::numeric_limits<float>::quiet_NaN();
    double sharedShare = 0;
};

/// Blends the envelope with its smoothstep: 0 and 1 stay, and the middle becomes steeper.
constexpr float outputCurve(float envelope) {
    constexpr float smoothstepShare = 0.2099609375f;
    const float smoothstep = 3 * envelope * envelope - 2 * envelope * envelope * envelope;
    return (1 - smoothstepShare) * envelope + smoothstepShare * smoothstep;
}

} // namespace quorvane
