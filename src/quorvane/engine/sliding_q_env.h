/// A level meter that follows what a listener hears, frame by frame, with the same delay at every
/// frequency: the magnitudes of a constant-Q bank, weighted by equal loudness and summed.
///
/// Only `prepare` allocates. Audio thread only.
#pragma once

#include "halvorn/dsp/sliding_q.h"
#include "zandrel/core/instruction_set.h"

#include <span>

namespace quorvane {

class SlidingQEnv {
public:
    /// The meter reads a sample beyond this (100 dB above full scale) as this, and one that is not a
    /// number as zero. The rounding errors of anything larger would ring on above the floor.
    static constexpr float inputLimit = 1e5f;

    explicit SlidingQEnv(zandrel::InstructionSet instructionSet) : bank(instructionSet) {}

    /// `floorDb` is the level that silence reads.
    void prepare(float sampleRate, float floorDb);

    /// The level lags the input by `lookaheadMs`. The two spans may be the same memory.
    void process(std::span<const float> input, std::span<float> levelDb);

private:
    void processSlice(std::span<const float> input, std::span<float> levelDb);

    halvorn::SlidingQ bank;
    halvorn::SlidingQ::BandWeights bandWeights{};
    float floorLinear = 0;
};

} // namespace quorvane
