/*
 * Makes repeatable test signals and measures them, by their content at one frequency or their
 * largest difference from another signal. Frequencies are in cycles per frame, except inside the
 * drum pattern, which works in seconds.
 */
#include "support/signals.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>

namespace support {
namespace {

constexpr double fullTurn = 2 * std::numbers::pi;

} // namespace

// Scales 32-bit integers by 2^-31 and subtracts 1 to reach -1 to 1. Using the generator directly,
// without a library distribution, keeps a seed's sequence the same across standard libraries.
Signal noise(std::size_t frames, float amplitude, unsigned seed) {
    std::mt19937 random{seed};
    Signal signal(frames);
    for (float& sample : signal)
        sample = amplitude * (static_cast<float>(random()) * 0x1p-31f - 1);
    return signal;
}

// A frequency of 0.25 gives about 0, 1, 0, -1 times the amplitude.
Signal sine(std::size_t frames, float amplitude, double frequency) {
    Signal signal(frames);
    for (std::size_t frame = 0; frame < frames; ++frame)
        signal[frame] =
            amplitude * static_cast<float>(std::sin(fullTurn * frequency * static_cast<double>(frame)));
    return signal;
}

// Beats cycle through a low drum, a noise burst, a buzzing swell and near silence. The divisor
// cycles over three beats, so the pattern of sounds and levels repeats after twelve: beat 4 is a
// drum at half level. Faint hiss runs under everything, so the quiet beat is not pure zero.
Signal drumsAndVoice(std::size_t frames, double sampleRate, unsigned seed) {
    constexpr double beatSeconds = 0.23;
    Signal signal = noise(frames, 1, seed);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double seconds = static_cast<double>(frame) / sampleRate;
        const int beat = static_cast<int>(seconds / beatSeconds);
        const double t = seconds - beat * beatSeconds;
        const double hiss = signal[frame];

        double sound = 0;
        if (beat % 4 == 0)
            sound = std::exp(-45 * t) * (std::sin(fullTurn * 70 * t) + 0.5 * hiss);
        else if (beat % 4 == 1)
            sound = std::exp(-70 * t) * hiss;
        else if (beat % 4 == 2)
            sound =
                0.2 * std::pow(std::sin(fullTurn / 2 * t / beatSeconds), 4) * (std::fmod(140 * t, 1) - 0.5);
        signal[frame] = static_cast<float>(sound / (1 + beat % 3) + 1e-4 * hiss);
    }
    return signal;
}

// The left channel sets the length, so the right must be at least as long.
Signal interleave(std::span<const float> left, std::span<const float> right) {
    Signal signal;
    for (std::size_t frame = 0; frame < left.size(); ++frame)
        signal.insert(signal.end(), {left[frame], right[frame]});
    return signal;
}

// The sum is not divided by the length: a unit sine at this frequency gives roughly half the frame
// count.
std::complex<double> spectrumAt(std::span<const float> signal, double frequency) {
    std::complex<double> sum;
    for (std::size_t frame = 0; frame < signal.size(); ++frame)
        sum += double{signal[frame]} * std::polar(1.0, -fullTurn * frequency * static_cast<double>(frame));
    return sum;
}

float largestDifference(std::span<const float> a, std::span<const float> b) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    if (a.size() != b.size())
        return infinity;
    float largest = 0;
    for (std::size_t index = 0; index < a.size(); ++index) {
        const float difference = std::abs(a[index] - b[index]);
        // `std::max` would drop a NaN here, so it counts as infinity and cannot pass unnoticed.
        largest = std::max(largest, std::isnan(difference) ? infinity : difference);
    }
    return largest;
}

// Lists SSE2 in either case and adds AVX2 when that is the widest set reported.
std::vector<zandrel::InstructionSet> availableInstructionSets() {
    using zandrel::InstructionSet;
    if (zandrel::widestInstructionSet() == InstructionSet::avx2)
        return {InstructionSet::sse2, InstructionSet::avx2};
    return {InstructionSet::sse2};
}

} // namespace support
