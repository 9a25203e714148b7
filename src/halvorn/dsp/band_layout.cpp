/*
 * Candidate frequencies are tried from the lowest up, and those within the requested range become
 * bands whose window length follows the ear's bandwidth at that frequency. Once the list is
 * complete, a second pass sets the complex gains, because phase alignment and the Nyquist band's
 * level both depend on neighbouring bands. Phases are chained from the highest band down, and the
 * level factors are multiplied on afterwards.
 */
#include "halvorn/dsp/band_layout.h"

#include "zandrel/core/numeric.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace halvorn {
namespace {

using std::numbers::pi;
using zandrel::saturatingCast;

// The ear's filters: their asymptotic Q, their narrowest width, and the product of the two.
constexpr double earQ = 9.265;
constexpr double narrowestErbHz = 24.7;
constexpr double erbCornerHz = 228.8455;

/// The cycles that a window holds at high frequencies with a spacing of 1 ERB.
constexpr double cyclesPerWindow = 4.92;

/// An extra band below the first whole step, at this fraction of its frequency.
constexpr double lowestBandFraction = 0.4865;

// Indexed by BandSpacing.
constexpr std::array erbSpacingTable{0.68f, 0.81f, 1.0f, 1.3f, 1.9f, 2.5f};
constexpr std::array lowBandGainTable{0.4496901333332062f, 0.5192940831184387f, 0.6499999761581421f,
                                      0.5726817846298218f, 0.569394588470459f,  0.24854975938796997f};
constexpr std::array highBandGainTable{1.019166111946106f,  1.0062363147735596f, 1.0f,
                                       1.0074186325073242f, 1.0398542881011963f, 0.638263463973999f};

constexpr std::size_t lowBandCount = 2;
constexpr float highBandsAboveHz = 8000;
constexpr double overlapGain = 0.8835547722693823;
constexpr double hannGain = 0.25;
constexpr double hammingGain = 0.256289308;
constexpr float fullNyquistBandGain = 0.33f * 0.707f;

// The width of the ear's filter at a frequency, in Hz. At 1000 Hz it is 1000 / 9.265 + 24.7, about
// 132.6 Hz.
double erbHz(double frequencyHz) {
    return frequencyHz / earQ + narrowestErbHz;
}

// Inverts the ERB-rate scale at whole multiples of the spacing. With a spacing of 1, index 1 gives
// about 26.1 Hz and index 0 gives 0.4865 of that, about 12.7 Hz.
double candidateHz(std::size_t index, float spacingErb) {
    const auto frequencyAt = [](double erbRate) { return erbCornerHz * (std::exp(erbRate / earQ) - 1); };
    return index == 0 ? frequencyAt(spacingErb) * lowestBandFraction
                      : frequencyAt(static_cast<float>(index) * spacingErb);
}

Band makeBand(double centreHz, double framesPerCycle, double cycles, std::size_t alignFrames) {
    const auto windowFrames = saturatingCast<std::size_t>(cycles * framesPerCycle + 0.5);
    // The bin is worked out again from the rounded window, so that rounding does not shift the
    // centre frequency. At 1000 Hz and 48 frames per cycle, 4.004 cycles make 192.2 frames; the
    // window becomes 192 and the bin exactly 4. The delay puts the middle of the window at
    // `alignFrames`, or is zero when half the window is already longer than that.
    return {.centreHz = static_cast<float>(centreHz),
            .periodSeconds = 1 / static_cast<float>(centreHz),
            .noteNumber = static_cast<float>(12 * std::log2(centreHz / 440) + 69),
            .bin = static_cast<float>(static_cast<double>(windowFrames) / framesPerCycle),
            .windowFrames = windowFrames,
            .delayFrames = alignFrames - std::min(alignFrames, windowFrames / 2),
            .gain = 1};
}

/// Turns each band so that it meets the band above it in phase.
void alignPhases(std::span<Band> bands) {
    const auto windowCentre = [](const Band& band) {
        return static_cast<float>(band.delayFrames) + static_cast<float>(band.windowFrames) / 2;
    };
    // Runs downwards because each gain builds on the finished gain of the band above; the top band
    // keeps its own. Fewer than two bands leave nothing to do.
    for (std::size_t above = bands.size(); above-- > 1;) {
        Band& band = bands[above - 1];
        const double lagFrames = windowCentre(bands[above]) - windowCentre(band);
        // The phase that the band's centre frequency gains over the distance between the two
        // window centres. Where both windows could be aligned, that distance is at most half a
        // frame, left over from an odd length.
        const double angle = -2 * pi * band.bin * lagFrames / static_cast<double>(band.windowFrames);
        band.gain = bands[above].gain * std::polar(1.0, angle);
    }
}

/// The Nyquist band fills whatever gap the band below it leaves.
float nyquistBandGain(const Band& band, const Band& below) {
    // A gap of half an ERB gives half of the full gain, and a gap of one ERB or more gives all of
    // it.
    const auto gapErb = static_cast<float>((band.centreHz - below.centreHz) / erbHz(band.centreHz));
    return std::min(gapErb, 1.0f) * fullNyquistBandGain;
}

void normalizeBandGains(BandLayout& layout, const BandSettings& settings) {
    const std::span<Band> bands = layout.bands;
    const auto spacingIndex = static_cast<std::size_t>(settings.spacing);
    const double windowGain = settings.windowKind == WindowKind::hann ? hannGain : hammingGain;

    // Must come before the level factors: it derives each gain from the one above, so factors
    // applied earlier would spread to all lower bands.
    alignPhases(bands);
    for (std::size_t index = 0; index < bands.size(); ++index) {
        Band& band = bands[index];
        // The angle is the phase that the centre frequency runs through in half a window, since
        // `bin` counts the cycles in a whole one.
        band.gain *= std::polar(windowGain / overlapGain, pi * band.bin);
        // Counts positions in the finished layout, so these are the lowest two bands that were
        // kept, whatever `minHz` left out.
        if (index < lowBandCount)
            band.gain *= lowBandGainTable[spacingIndex];
        if (band.centreHz > highBandsAboveHz)
            band.gain *= highBandGainTable[spacingIndex];
    }
    if (layout.hasNyquistBand && bands.size() >= 2 && settings.spacing != BandSpacing::erb2_5)
        bands.back().gain *= nyquistBandGain(bands.back(), bands[bands.size() - 2]);
}

} // namespace

BandLayout layoutBands(float sampleRate, const BandSettings& settings) {
    const float spacingErb = erbSpacingTable[static_cast<std::size_t>(settings.spacing)];
    const float nyquistHz = 0.5f * sampleRate;
    const auto alignFrames = saturatingCast<std::size_t>(sampleRate * 0.001f * settings.alignMs + 0.5f);

    BandLayout layout;
    // Skipped candidates count towards the limit too. With a spacing of 0.68 the last candidate
    // lies near 23.1 kHz, so at a sample rate of 48 kHz the list ends without a Nyquist band.
    for (std::size_t index = 0; index < BandLayout::maxBands; ++index) {
        const double frequency = candidateHz(index, spacingErb);
        // The smaller limit keeps a candidate at or above Nyquist from being skipped, even when
        // `minHz` is higher still.
        if (frequency < std::min(nyquistHz, settings.minHz))
            continue;

        // Equals 4.92 f / (f + 228.8455) / spacing: close to 4.92 / spacing for high frequencies,
        // and half of that at 228.8 Hz.
        const double cycles = cyclesPerWindow / (erbHz(frequency) / frequency * earQ) / spacingErb;
        // Tested before `maxHz`, so the first candidate to reach Nyquist still closes the list
        // when it also exceeds `maxHz`. It is moved down to Nyquist, where a cycle lasts 2 frames.
        if (frequency >= nyquistHz) {
            layout.bands.append(makeBand(nyquistHz, 2, cycles, alignFrames));
            layout.hasNyquistBand = true;
            break;
        }
        if (frequency >= settings.maxHz)
            break;
        layout.bands.append(makeBand(frequency, sampleRate / frequency, cycles, alignFrames));
    }
    normalizeBandGains(layout, settings);
    return layout;
}

} // namespace halvorn
