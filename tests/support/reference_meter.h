/// The constant-Q bank and the level meter as plain scalar code, one band after another.
///
/// They share nothing with src/, so they check its formulas as well as its SIMD kernels, and they are
/// the baseline of the benchmark.
#pragma once

#include <array>
#include <complex>
#include <cstddef>
#include <span>
#include <vector>

namespace support {

class ReferenceBank {
public:
    using Complex = std::complex<double>;

    struct Band {
        float centre = 0;
        float bin = 0;
        int length = 0;
        int delay = 0;
        double dampPower = 0;
        Complex rotation, gain;
        std::array<Complex, 3> twiddles, states;
        std::vector<Complex> outputs; ///< Of the last `process`.
    };

    ReferenceBank(float rate, int windowKind, int spacingIndex, float alignMs, float minHz, float maxHz);

    void process(std::span<const float> input);

    std::vector<Band> bands;
    bool hasNyquistBand = false;

private:
    void normalizeGains(int spacingIndex);

    bool hann;
    bool firstCall = true;
    std::size_t latency = 0;
    std::vector<double> history;
};

class ReferenceMeter {
public:
    explicit ReferenceMeter(float rate);

    void process(std::span<const float> input, std::span<float> levelDb);

private:
    ReferenceBank bank;
    std::vector<float> weights;
};

} // namespace support
