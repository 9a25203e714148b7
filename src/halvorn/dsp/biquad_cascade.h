/// A chain of second-order IIR sections: coefficients, state and the ways to run them.
///
/// Sections compute in double precision and hand single-precision samples to one another.
/// A plain value that allocates nothing; use it from one thread at a time.
#pragma once

#include <array>
#include <complex>
#include <cstddef>
#include <span>

namespace halvorn {

/// y = b0 x + b1 x1 + b2 x2 - a1 y1 - a2 y2
struct BiquadCoefficients {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
};

/// The two previous inputs and outputs of a section.
struct BiquadState {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    /// Runs one sample through `section`.
    double advance(const BiquadCoefficients& section, double x) {
        // Summed in the order in which the formula is written, which fixes how it rounds.
        const double y =
            section.b0 * x + section.b1 * x1 + section.b2 * x2 - section.a1 * y1 - section.a2 * y2;
        *this = {x, x1, y, y1};
        return y;
    }
};

/// Without sections, a cascade passes its input unchanged.
struct BiquadCascade {
    static constexpr std::size_t capacity = 4;

    std::size_t count = 0;
    std::array<BiquadCoefficients, capacity> sections{};
    std::array<BiquadState, capacity> states{};

    /// Filters `samples` in place.
    void filter(std::span<float> samples);

    /// Fills `values` with the response to an input that stays at `input`.
    void filterConstant(float input, std::span<float> values);

    /// True when one more sample of `input` would leave every state as it was, bit for bit, so that
    /// the cascade puts out `output` for as long as the input stays.
    bool restsAt(float input, float& output) const;

    /// Sets the states as if the cascade had always been putting out `output`. For lowpasses only.
    void settleAt(double output);
};

/// The frequency response at `frequency`, in cycles per sample.
std::complex<double> cascadeResponse(const BiquadCascade& cascade, double frequency);

} // namespace halvorn
