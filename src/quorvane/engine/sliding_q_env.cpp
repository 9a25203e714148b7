/*
 * Measures loudness by summing weighted band magnitudes and turning each frame's sum into
 * decibels. `prepare` sets up the bank, one weight per band and the floor, all of which `process`
 * relies on. `process` cuts its input into slices that the bank can sum at once, and
 * `processSlice` works in local arrays, so input and output may share memory.
 */
#include "quorvane/engine/sliding_q_env.h"

#include "halvorn/dsp/equal_loudness.h"
#include "quorvane/engine/timing.h"

#include <xsimd/xsimd.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace quorvane {
namespace {

using Floats = xsimd::batch<float, xsimd::sse2>;

constexpr halvorn::BandSettings bandSettings{.windowKind = halvorn::WindowKind::hann,
                                             .spacing = halvorn::BandSpacing::erb1_0,
                                             .alignMs = lookaheadMs,
                                             .minHz = 5,
                                             .maxHz = 25000};

constexpr std::size_t sliceFrames = halvorn::SlidingQ::maxSummedFrames;
// The decibel loop works in whole batches and may run past the last frame of a short slice. This
// keeps the overrun inside `levels`.
static_assert(sliceFrames % Floats::size == 0);

constexpr double loudnessPhon = 101;
constexpr double calibrationDb = 5.6;
constexpr double extraLossDbPerHz = 7.8 / 10000; ///< Above the top of the equal-loudness contour.

constexpr double nepersPerDecibel = 0.11512925464970228;
constexpr float decibelsPerNeper = 8.685889f;

// Multiplies the band's own gain by the ear's loss there, which is how far the contour lies above
// its nominal level. Where the contour asks for 111 dB, the loss is 10 dB, and the calibration
// leaves -4.4 dB, a factor of about 0.6.
float weightOf(const halvorn::Band& band) {
    const double extraLossDb = std::max(0.0, band.centreHz - halvorn::equalLoudnessTopHz) * extraLossDbPerHz;
    const auto earLossDb = static_cast<float>(halvorn::equalLoudnessSplAt(loudnessPhon, band.centreHz) -
                                              loudnessPhon + extraLossDb);
    const auto magnitude = static_cast<float>(std::abs(band.gain));
    return static_cast<float>(magnitude * std::exp((calibrationDb - earLossDb) * nepersPerDecibel));
}

// The test for NaN has to be separate, because `std::clamp` hands a NaN back unchanged. Infinities
// end up at the limit.
double bounded(float sample) {
    return std::isnan(sample) ? 0 : std::clamp(sample, -SlidingQEnv::inputLimit, SlidingQEnv::inputLimit);
}

} // namespace

void SlidingQEnv::prepare(float sampleRate, float floorDb) {
    bank.prepare(sampleRate, sliceFrames, bandSettings);
    // Clears all weights first, so that a bank with fewer bands than before leaves no old ones
    // behind.
    bandWeights = {};
    std::ranges::transform(bank.bands(), bandWeights.begin(), weightOf);
    floorLinear = std::exp(floorDb * static_cast<float>(nepersPerDecibel));
}

void SlidingQEnv::process(std::span<const float> input, std::span<float> levelDb) {
    for (std::size_t start = 0; start < input.size(); start += sliceFrames) {
        const std::size_t frames = std::min(sliceFrames, input.size() - start);
        processSlice(input.subspan(start, frames), levelDb.subspan(start, frames));
    }
}

void SlidingQEnv::processSlice(std::span<const float> input, std::span<float> levelDb) {
    const std::size_t frames = input.size();
    std::array<double, sliceFrames> samples{};
    std::ranges::transform(input, samples.begin(), bounded);

    std::array<float, sliceFrames> levels{};
    bank.sumMagnitudes(std::span{samples}.first(frames), bandWeights, levels);
    // The floor is added before the logarithm, so a sum of zero reads as the floor and not as
    // minus infinity. A floor of -120 dB is 0.000001 here.
    for (std::size_t frame = 0; frame < frames; frame += Floats::size) {
        const Floats sum = Floats::load_unaligned(&levels[frame]) + floorLinear;
        (xsimd::log(sum) * decibelsPerNeper).store_unaligned(&levels[frame]);
    }
    // Copies just the slice's frames, as the last batch may have written more than `levelDb` has
    // room for.
    std::copy_n(levels.begin(), frames, levelDb.begin());
}

} // namespace quorvane
