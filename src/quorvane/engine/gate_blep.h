/// Turns the jumps of a target into band-limited steps.
///
/// Every change starts a smooth step that runs for one window; steps that overlap add up. Whatever
/// its length, a step is centred in the window. Only `prepare` allocates. Audio thread only.
#pragma once

#include "zandrel/core/grow_array.h"

#include <cstddef>

namespace quorvane {

class GateBlep {
public:
    /// Starts at rest at 0. With a window of no frames, the target passes as it is.
    void prepare(float newSampleRate, std::size_t windowFrames);

    /// `seconds` is the length of the step, limited to the window.
    float nextSample(float target, float seconds) {
        return target == currentTarget && steps.empty() ? target : nextMovingSample(target, seconds);
    }

private:
    struct BlepStep {
        float amplitude;
        std::size_t position;
    };

    float nextMovingSample(float target, float seconds);
    void rebuildTable(float seconds);

    float sampleRate = 0;
    float currentTarget = 0;
    zandrel::GrowArray<float> table; ///< What is left of a unit step: from -1 up to 0.
    std::size_t tableLength = 0;     ///< The frames of the table that move; 0 until it is built.
    zandrel::GrowArray<BlepStep> steps;
};

} // namespace quorvane
