/// A constant-Q analyser that gives every band a new complex value on every frame.
///
/// Each band is a damped sliding DFT: a comb that adds the sample entering its window and takes away
/// the one leaving it, then three resonators, one bin apart, whose weighted sum applies the window.
/// The cost of a band therefore does not depend on the length of its window. The bands are delayed
/// so that the centres of their windows line up.
///
/// The input must be finite: the resonators never forget a sample that is not. Only `prepare`
/// allocates; use it from one thread at a time.
#pragma once

#include "halvorn/dsp/band_layout.h"
#include "halvorn/dsp/ring_delay.h"
#include "halvorn/dsp/sliding_q_kernels.h"
#include "zandrel/core/grow_array.h"
#include "zandrel/core/instruction_set.h"

#include <array>
#include <complex>
#include <cstddef>
#include <span>

namespace halvorn {

class SlidingQ {
public:
    /// One weight for each band, lowest first.
    using BandWeights = std::array<double, BandLayout::maxBands>;

    /// Enough to hide the cost of starting each band, and few enough to work on the stack.
    static constexpr std::size_t maxSummedFrames = sliding_q::maxSummedFrames;

    explicit SlidingQ(zandrel::InstructionSet instructionSet);

    /// Lays out the bands and forgets all input.
    void prepare(float sampleRate, std::size_t maxFrames, const BandSettings& settings);

    /// Analyses up to `maxFrames` frames. The results stand until the next call.
    void process(std::span<const double> input);

    /// A band's value at a frame of the last `process`, before the band's gain.
    std::complex<double> output(std::size_t band, std::size_t frame) const;

    /// Analyses like `process`, but keeps only each frame's weighted sum of the bands' magnitudes,
    /// which is much quicker than writing the values out and reading them back. It takes no more than
    /// `maxSummedFrames` at once.
    void sumMagnitudes(std::span<const double> input, const BandWeights& weights, std::span<float> sums);

    std::span<const Band> bands() const { return layout.bands; }
    bool hasNyquistBand() const { return layout.hasNyquistBand; }

    /// The frames after which a sample has left the window of every band.
    std::size_t latency() const { return latencyFrames; }

private:
    void tuneLane(std::size_t index, const Band& band, double sideWeight);
    void startResonators(double firstSample);
    const double* takeIn(std::span<const double> input);

    const sliding_q::Kernels* kernels;
    BandLayout layout;
    std::size_t latencyFrames = 0;
    bool firstCall = true;
    RingDelay<double> history;
    sliding_q::Lanes lanes{};
    zandrel::GrowArray<sliding_q::ComplexLanes> outputs;
};

} // namespace halvorn
