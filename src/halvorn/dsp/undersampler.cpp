/*
 * Lowers the rate of a block by copying it, by a recursive section that skips every second output,
 * or by a low-pass filter followed by averaging, and then delays the result by whole frames.
 * Filter state and held frames carry over between calls, so successive blocks join up. A change of
 * factor clears both before any sample is processed.
 */
#include "halvorn/dsp/undersampler.h"

#include "halvorn/dsp/iir_design.h"
#include "zandrel/core/fatal.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace halvorn {
namespace {

/// The section of factor 2. Its numerator runs at the high rate and its feedback at the low one.
constexpr double halvingGain = 0.3445081380659771;
// Four times the gain is 1.3780325523, which equals 1 + 0.3139684953 + 0.064064057, so a steady
// input keeps its level.
constexpr BiquadCoefficients halvingSection{halvingGain, 2 * halvingGain, halvingGain, 0.3139684953,
                                            0.064064057};

/// `cutoff` is a fraction of the high rate.
BiquadCascade butterworth(int order, float cutoff) {
    return designFilter({FilterKind::lowpass, FilterFamily::butterworth, order, cutoff}, 1);
}

} // namespace

void Undersampler::process(std::span<float> input, std::span<float> output, std::size_t factor) {
    if (factor != currentFactor)
        switchTo(factor);

    if (factor == 1)
        std::ranges::copy(input.first(output.size()), output.begin());
    else if (factor == 2)
        halve(input, output);
    else
        filterAndAverage(input.first(output.size() * factor), output);
    addDelay(output);
}

void Undersampler::switchTo(std::size_t factor) {
    *this = {};
    // Must follow the reset, which puts back factor 1 and its two frames of delay. Case 1 below
    // relies on those defaults.
    currentFactor = factor;
    switch (factor) {
    case 1: break;
    case 2: delayFrames = 1; break;
    case 4:
        // The cutoff is half the low rate: 0.5 / 4 = 0.125 of the high rate, and likewise 0.0625
        // for factor 8.
        aliasFilter = butterworth(3, 0.125f);
        delayFrames = 1;
        break;
    case 8:
        aliasFilter = butterworth(4, 0.0625f);
        delayFrames = 0;
        break;
    default: zandrel::fatal("unsupported undersampling factor");
    }
}

void Undersampler::halve(std::span<const float> input, std::span<float> output) {
    for (std::size_t frame = 0; frame < output.size(); ++frame) {
        output[frame] = static_cast<float>(halvingState.advance(halvingSection, input[2 * frame]));
        // Puts the odd sample into the input history without computing an output for it, so the
        // feedback history moves once for every two inputs.
        halvingState.x2 = std::exchange(halvingState.x1, input[2 * frame + 1]);
    }
}

void Undersampler::filterAndAverage(std::span<float> input, std::span<float> output) {
    aliasFilter.filter(input);
    for (std::size_t frame = 0; frame < output.size(); ++frame) {
        const auto group = input.subspan(frame * currentFactor, currentFactor);
        output[frame] = std::accumulate(group.begin(), group.end(), 0.0f) / static_cast<float>(currentFactor);
    }
}

void Undersampler::addDelay(std::span<float> samples) {
    if (samples.empty())
        return;
    // Each pass delays by one frame. With two zeros held, 1 2 3 becomes 0 1 2 and then 0 0 1,
    // leaving 3 and 2 held; the next block, 4 5 6, comes out as 2 3 4.
    for (float& held : std::span{heldFrames}.first(delayFrames)) {
        const float last = samples.back();
        std::shift_right(samples.begin(), samples.end(), 1);
        samples.front() = std::exchange(held, last);
    }
}

} // namespace halvorn
