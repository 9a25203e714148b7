/// Places the bands of a constant-Q analyser on the ERB-rate scale and balances their gains.
///
/// Pure computation.
#pragma once

#include "zandrel/core/grow_array.h"

#include <complex>
#include <cstddef>

namespace halvorn {

/// The three-bin window that shapes each band.
enum class WindowKind { hann, hamming };

/// The distance between neighbouring bands, in equivalent rectangular bandwidths.
enum class BandSpacing { erb0_68, erb0_81, erb1_0, erb1_3, erb1_9, erb2_5 };

struct BandSettings {
    WindowKind windowKind;
    BandSpacing spacing;
    float alignMs; ///< How far the centre of every window lags the input, where its length allows.
    float minHz;
    float maxHz;
};

struct Band {
    float centreHz;
    float periodSeconds;
    float noteNumber; ///< The centre as a fractional MIDI note.
    float bin;        ///< The centre in cycles per window.
    std::size_t windowFrames;
    std::size_t delayFrames;
    std::complex<double> gain; ///< Brings the band's output in level and in phase with its neighbours.
};

struct BandLayout {
    static constexpr std::size_t maxBands = 64;

    zandrel::GrowArray<Band> bands; ///< Lowest first.
    bool hasNyquistBand = false;    ///< The last band sits at half the sample rate.
};

/// Allocates. `sampleRate` must not be negative.
BandLayout layoutBands(float sampleRate, const BandSettings& settings);

} // namespace halvorn
