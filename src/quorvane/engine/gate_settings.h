/// The parameter values that one chunk is processed with.
#pragma once

#include "quorvane/engine/sequencer.h"

namespace quorvane {

struct GateSettings {
    float thresholdDb = 0;
    float attackMs = 0;
    float holdMs = 0;
    float releaseMs = 0;
    float mixPercent = 0;
    bool midiInput = false;
    bool manualOpen = false;
    SequencerSettings sequencer;
};

} // namespace quorvane
