/// The parameter values that one chunk is processed with.
#pragma once

#include "quorvane/engine/sequencer.h"
#include "quorvane/model/gate_parameters.h"

namespace quorvane {

struct ChunkSettings {
    float thresholdDb = 0;
    float attackMs = 0;
    float holdMs = 0;
    float releaseMs = 0;
    float mixPercent = 0;
    bool midiInput = false;
    bool manualOpen = false;
    SequencerSettings sequencer;
};

/// Reads each value once, without a lock. "Smooth", "Oversampling" and "VCA Mode" are stored with
/// the other parameters but do not reach the sound.
ChunkSettings readChunkSettings(const GateParameters& parameters);

} // namespace quorvane
