/*
 * Sections run one after another, each over the whole block, with its output overwriting its
 * input. The shortcut for constant input tries one sample on copies of the states and falls back
 * to real filtering if anything moves. The remaining functions work from the coefficients alone:
 * one solves for steady states, the other evaluates the transfer function.
 */
#include "halvorn/dsp/biquad_cascade.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <numbers>

namespace halvorn {

void BiquadCascade::filter(std::span<float> samples) {
    for (std::size_t i = 0; i < count; ++i) {
        BiquadState state = states[i];
        for (float& sample : samples)
            sample = static_cast<float>(state.advance(sections[i], sample));
        states[i] = state;
    }
}

/// A mix or a level that is not being moved leaves the cascade at rest, where filtering would only
/// repeat its last output.
void BiquadCascade::filterConstant(float input, std::span<float> values) {
    float output = 0;
    if (restsAt(input, output)) {
        std::ranges::fill(values, output);
        return;
    }
    std::ranges::fill(values, input);
    filter(values);
}

bool BiquadCascade::restsAt(float input, float& output) const {
    using Bits = std::array<std::uint64_t, 4>;
    float sample = input;
    for (std::size_t i = 0; i < count; ++i) {
        // Works on a copy, so a failed test leaves the cascade untouched and `output` unwritten.
        BiquadState state = states[i];
        sample = static_cast<float>(state.advance(sections[i], sample));
        // Comparing bits tells 0 from -0 and lets a NaN equal itself, which == on doubles would
        // not.
        if (std::bit_cast<Bits>(state) != std::bit_cast<Bits>(states[i]))
            return false;
    }
    output = sample;
    return true;
}

void BiquadCascade::settleAt(double output) {
    // Goes from the last section to the first, dividing by each section's gain at DC to find the
    // input that it must have had. With a feedforward sum of 0.5 and 1 + a1 + a2 = 0.25 the gain
    // is 2, so an output of 1 needs an input of 0.5.
    for (std::size_t i = count; i-- > 0;) {
        const BiquadCoefficients& section = sections[i];
        const double input = output * (1 + section.a1 + section.a2) / (section.b0 + section.b1 + section.b2);
        states[i] = {input, input, output, output};
        output = input;
    }
}

std::complex<double> cascadeResponse(const BiquadCascade& cascade, double frequency) {
    const double angle = 2 * std::numbers::pi * frequency;
    // These stand for z^-1 and z^-2 on the unit circle.
    const std::complex<double> oneSampleAgo = std::polar(1.0, -angle);
    const std::complex<double> twoSamplesAgo = std::polar(1.0, -2 * angle);

    std::complex<double> numerator = 1;
    std::complex<double> denominator = 1;
    for (const BiquadCoefficients& section : std::span{cascade.sections}.first(cascade.count)) {
        numerator *= section.b0 + section.b1 * oneSampleAgo + section.b2 * twoSamplesAgo;
        denominator *= 1.0 + section.a1 * oneSampleAgo + section.a2 * twoSamplesAgo;
    }
    return numerator / denominator;
}

} // namespace halvorn
