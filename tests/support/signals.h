/// Repeatable test signals of one channel, and the measures that compare them.
#pragma once

#include "zandrel/core/instruction_set.h"

#include <complex>
#include <cstddef>
#include <span>
#include <vector>

namespace support {

using Signal = std::vector<float>;

Signal noise(std::size_t frames, float amplitude, unsigned seed = 1);

/// `frequency` is in cycles per sample.
Signal sine(std::size_t frames, float amplitude, double frequency);

/// Kicks, snares and sung syllables of changing loudness over a faint hiss, with gaps between them:
/// it crosses every threshold from -60 dB to 0 dB several times a second.
Signal drumsAndVoice(std::size_t frames, double sampleRate, unsigned seed = 1);

Signal interleave(std::span<const float> left, std::span<const float> right);

/// The Fourier transform of `signal` at `frequency`, in cycles per sample.
std::complex<double> spectrumAt(std::span<const float> signal, double frequency);

/// Infinite when the lengths differ or either holds a NaN.
float largestDifference(std::span<const float> a, std::span<const float> b);

/// The instruction sets that this machine can run.
std::vector<zandrel::InstructionSet> availableInstructionSets();

} // namespace support
