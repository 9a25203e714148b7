/// Lowers the sample rate of one channel by a factor of 1, 2, 4 or 8.
///
/// The lower factors add whole frames of delay, so that a round trip through `Oversampler` and
/// `Undersampler` takes about as long at every factor. Allocates nothing; use it from one thread at
/// a time.
#pragma once

#include "halvorn/dsp/biquad_cascade.h"

#include <array>
#include <cstddef>
#include <span>

namespace halvorn {

class Undersampler {
public:
    /// The delay at factor 1.
    static constexpr int singleRateDelayFrames = 2;

    /// Fills `output` from `factor` times as many samples of `input`, which serves as working memory.
    /// A change of factor starts from rest; an unsupported factor is fatal.
    void process(std::span<float> input, std::span<float> output, std::size_t factor);

private:
    void switchTo(std::size_t factor);
    void halve(std::span<const float> input, std::span<float> output);
    void filterAndAverage(std::span<float> input, std::span<float> output);
    void addDelay(std::span<float> samples);

    std::size_t currentFactor = 1;
    BiquadState halvingState;
    BiquadCascade aliasFilter;
    std::size_t delayFrames = singleRateDelayFrames;
    std::array<float, singleRateDelayFrames> heldFrames{};
};

} // namespace halvorn
