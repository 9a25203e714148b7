/// Makes the gate follow a pattern of steps, locked to the host's tempo and song position.
///
/// It keeps no running counter: every step follows from the position, so the pattern moves along
/// with a loop or a jump. Allocates nothing. Audio thread only.
#pragma once

#include "quorvane/model/gate_param.h"
#include "zandrel/client/transport.h"

#include <array>
#include <cstdint>
#include <span>

namespace quorvane {

enum class SequencerMode {
    replace, ///< The pattern alone opens the gate.
    mask,    ///< The gate stays open only on steps that are on.
};

struct SequencerSettings {
    bool on = false;
    SequencerMode mode = SequencerMode::replace;
    std::array<bool, maxSteps> pattern{};
    int numSteps = maxSteps; ///< 1 to `maxSteps`.
    int rateIndex = 0;       ///< Into `rateNames`.
    bool retrig = false;     ///< Each opening of the incoming flags restarts the pattern.
};

class Sequencer {
public:
    void prepare(float sampleRate);

    /// Rewrites `gateFlags` and reports each frame's step, or `stepIndexOff`. Any tempo and any
    /// position give a step within the pattern.
    void process(std::span<bool> gateFlags, std::span<std::uint8_t> stepIndices,
                 const SequencerSettings& settings, const zandrel::TransportState& transport);

private:
    // Positions are doubles: exact for centuries of audio, and no position can make them overflow.
    double secondsPerSample = 0;
    double lookahead = 0;
    double origin = 0;
    bool lastGate = false;
};

} // namespace quorvane
