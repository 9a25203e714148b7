/// Applies a gain to two channels, plainly or as the cutoff of a one-pole filter, at 1, 2, 4 or 8
/// times the sample rate.
///
/// As a plain gain at factor 1 it is a multiplication and a delay of two frames. Only `prepare`
/// allocates. Audio thread only.
#pragma once

#include "halvorn/dsp/biquad_cascade.h"
#include "halvorn/dsp/oversampler.h"
#include "halvorn/dsp/undersampler.h"
#include "zandrel/core/grow_array.h"

#include <array>
#include <cstddef>
#include <span>

namespace quorvane {

enum class VCAMode {
    gain,
    lowpass,  ///< Sweeps from 7.58 Hz and about -50 dB at gain 0 up to 34.8 kHz at gain 1.
    highpass, ///< Sweeps from 20.4 kHz and silence at gain 0 down to 12 Hz at gain 1.
};

class VCA {
public:
    using Inputs = std::array<std::span<const float>, 2>;
    using Outputs = std::array<std::span<float>, 2>;

    void prepare(float newSampleRate, std::size_t maxFrames);

    /// All spans have the length of `gain`. For mono, pass the same input and output twice.
    /// An unknown mode or factor is fatal.
    void process(const Inputs& inputs, std::span<const float> gain, const Outputs& outputs, VCAMode mode,
                 std::size_t factor);

private:
    struct Channel {
        halvorn::BiquadState state;
        zandrel::GrowArray<float> filtered;
        halvorn::Oversampler upsampler;
        halvorn::Undersampler downsampler;
    };

    void filter(const Inputs& inputs, std::span<const float> gain, VCAMode mode);
    void passUnfiltered(const Inputs& inputs);

    float sampleRate = 0;
    std::array<Channel, 2> channels;
    halvorn::Oversampler gainUpsampler;
    zandrel::GrowArray<float> upGain;
    zandrel::GrowArray<float> upAudio;
};

} // namespace quorvane
