/*
 * Shapes two channels with a gain signal in two stages. The filter modes act in the first, at the
 * plain sample rate, while the gain mode merely copies there and multiplies in the second, between
 * upsampling and downsampling. Every mode passes through the same resamplers. `prepare` must come
 * first, and its `maxFrames` bounds the length of a chunk.
 */
#include "quorvane/engine/vca.h"

#include "zandrel/core/fatal.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace quorvane {
namespace {

using halvorn::BiquadCoefficients;

/// A filter fades its level as well, by where its cutoff lies between zero and this.
constexpr double audibleTopHz = 20000;

// The feedback of a one-pole filter: 1 at a cutoff of zero, falling towards 0 as the cutoff rises.
// At 48 kHz, 7.58 Hz gives about 0.999.
double poleFor(double cutoffHz, double sampleRate) {
    return std::exp(-2 * std::numbers::pi * std::max(0.0, cutoffHz / sampleRate));
}

// The cutoff rises exponentially with the gain. The factor `1 - pole` makes the response at 0 Hz
// equal to `level`, which is about 0.003 at gain 0.
BiquadCoefficients lowpassSection(float gain, double sampleRate) {
    constexpr float closedHz = 7.58f;
    constexpr float sweepNepers = 8.431859f;
    const float cutoffHz = closedHz * std::exp(sweepNepers * gain);
    // Without the lower bound, the even power would turn a negative base positive again: at 34.8
    // kHz the base is -0.74, and the level would drop to 0.91 instead of staying at 1.
    const double level = 1 - std::pow(std::max(0.0, 1 - cutoffHz / audibleTopHz), 8);
    const double pole = poleFor(cutoffHz, sampleRate);
    return {.b0 = (1 - pole) * level, .a1 = -pole};
}

// Mirrors the lowpass, with the cutoff falling as the gain rises. Opposite `b0` and `b1` block 0
// Hz, and the factor `(pole + 1) / 2` makes the response at half the sample rate `1 - height *
// height`, which is 0 once the cutoff reaches `audibleTopHz`.
BiquadCoefficients highpassSection(float gain, double sampleRate) {
    constexpr float openHz = 12;
    constexpr float sweepNepers = 7.4383836f;
    const float cutoffHz = openHz * std::exp(sweepNepers * (1 - gain));
    const double height = std::min(1.0, cutoffHz / audibleTopHz);
    const double pole = poleFor(cutoffHz, sampleRate);
    const double scale = (1 - height * height) * 0.5 * (pole + 1);
    return {.b0 = scale, .b1 = -scale, .a1 = -pole};
}

} // namespace

void VCA::prepare(float newSampleRate, std::size_t maxFrames) {
    *this = {};
    // The assignment above has emptied the arrays and cleared the filter states, so the sizes must
    // be set after it.
    sampleRate = newSampleRate;
    for (Channel& channel : channels)
        channel.filtered.resize(maxFrames);
    upGain.resize(maxFrames * halvorn::maxOversampling);
    upAudio.resize(maxFrames * halvorn::maxOversampling);
}

void VCA::process(const Inputs& inputs, std::span<const float> gain, const Outputs& outputs, VCAMode mode,
                  std::size_t factor) {
    // `passUnfiltered` reads the last sample of each input, which an empty chunk doesn't have.
    if (gain.empty())
        return;

    if (mode == VCAMode::gain)
        passUnfiltered(inputs);
    else
        filter(inputs, gain, mode);

    // Runs in the filter modes too, which don't read `upGain`, so that the upsampler has seen
    // every chunk when the mode turns to gain.
    gainUpsampler.process(gain, upGain, factor);
    const auto audio = std::span{upAudio}.first(gain.size() * factor);
    // Both inputs are in `filtered` by now, so writing the first output can't disturb the second
    // channel, even if they share memory. `upAudio` serves both in turn, so each channel must be
    // downsampled before the next is upsampled.
    for (std::size_t index = 0; index < channels.size(); ++index) {
        Channel& channel = channels[index];
        channel.upsampler.process(std::span{channel.filtered}.first(gain.size()), audio, factor);
        if (mode == VCAMode::gain)
            std::ranges::transform(audio, upGain, audio.begin(), std::multiplies{});
        channel.downsampler.process(audio, outputs[index], factor);
    }
}

void VCA::filter(const Inputs& inputs, std::span<const float> gain, VCAMode mode) {
    // Checked up front, because the choice below would take any other mode for a highpass.
    if (mode != VCAMode::lowpass && mode != VCAMode::highpass)
        zandrel::fatal("unknown VCA mode");

    const auto sectionFor = mode == VCAMode::lowpass ? lowpassSection : highpassSection;
    for (std::size_t frame = 0; frame < gain.size(); ++frame) {
        const BiquadCoefficients section = sectionFor(gain[frame], sampleRate);
        for (std::size_t index = 0; index < channels.size(); ++index) {
            Channel& channel = channels[index];
            channel.filtered[frame] =
                static_cast<float>(channel.state.advance(section, inputs[index][frame]));
        }
    }
}

/// Copies instead of running a neutral section, whose feedback would keep a NaN alive: 0 x NaN is NaN.
/// The state still follows the input, so that a filter mode can take over without a click.
void VCA::passUnfiltered(const Inputs& inputs) {
    for (std::size_t index = 0; index < channels.size(); ++index) {
        Channel& channel = channels[index];
        std::ranges::copy(inputs[index], channel.filtered.begin());
        channel.state = {.x1 = inputs[index].back(), .y1 = inputs[index].back()};
    }
}

} // namespace quorvane
