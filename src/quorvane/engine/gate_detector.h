/// Decides, frame by frame, whether the input is loud enough to open the gate.
///
/// Three slow followers trace the mean of the level and its upper and lower envelopes. The further
/// the peaks stand above the mean, the further the level must fall before an open gate closes.
///
/// Only `prepare` allocates. Audio thread only.
#pragma once

#include "quorvane/engine/sliding_q_env.h"
#include "zandrel/core/instruction_set.h"

#include <span>

namespace quorvane {

class GateDetector {
public:
    /// One entry for each frame of the input.
    struct Results {
        std::span<bool> gateFlags;
        std::span<float> levelDb;
        std::span<float> lowerSpread; ///< The mean above the lower envelope, in dB; small when steady.
    };

    explicit GateDetector(zandrel::InstructionSet instructionSet) : levelMeter(instructionSet) {}

    void prepare(float sampleRate);

    /// For mono input, pass the channel twice.
    void process(std::span<const float> left, std::span<const float> right, float thresholdDb,
                 float hysteresisScale, const Results& results);

private:
    struct Followers {
        void follow(float levelDb, float coefficient);

        float mean = 0;
        float upper = 0;
        float lower = 0;
    };

    SlidingQEnv levelMeter;
    Followers followers;
    float followerCoefficient = 0;
    bool followersPrimed = false;
    bool gateOpen = false;
};

} // namespace quorvane
