#include "halvorn/dsp/biquad_cascade.h"

#include <algorithm>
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

void BiquadCascade::filterConstant(float input, std::span<float> values) {
    std::ranges::fill(values, input);
    filter(values);
}

void BiquadCascade::settleAt(double output) {
    for (std::size_t i = count; i-- > 0;) {
        const BiquadCoefficients& section = sections[i];
        const double input = output * (1 + section.a1 + section.a2) / (section.b0 + section.b1 + section.b2);
        states[i] = {input, input, output, output};
        output = input;
    }
}

std::complex<double> cascadeResponse(const BiquadCascade& cascade, double frequency) {
    const double angle = 2 * std::numbers::pi * frequency;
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
