/*
 * Copies the current parameter values into plain structs, so that a whole chunk is processed with
 * one fixed set. readChunkSettings fills the general values and leaves the nested sequencer part
 * to readSequencerSettings.
 */
#include "quorvane/engine/chunk_settings.h"

namespace quorvane {
namespace {

SequencerSettings readSequencerSettings(const GateParameters& parameters) {
    SequencerSettings settings{.on = parameters.sequencerOn().currentValue(),
                               .mode = parameters.sequencerWithDetector().currentValue()
                                           ? SequencerMode::mask
                                           : SequencerMode::replace,
                               .numSteps = parameters.numSteps().currentValue(),
                               .rateIndex = parameters.rate().currentValue(),
                               .retrig = parameters.retrigger().currentValue()};
    // Copies all maxSteps steps, also those past numSteps, so the pattern is complete whatever the
    // length.
    for (int step = 0; step < maxSteps; ++step)
        settings.pattern[step] = parameters.step(step).currentValue();
    return settings;
}

} // namespace

// Values keep the parameters' units, and the engine converts them where it uses them: a mix of 50
// percent stays 50 here and becomes 0.5 in applyMix.
ChunkSettings readChunkSettings(const GateParameters& parameters) {
    return {.thresholdDb = static_cast<float>(parameters.threshold().currentValue()),
            .attackMs = static_cast<float>(parameters.attack().currentValue()),
            .holdMs = static_cast<float>(parameters.hold().currentValue()),
            .releaseMs = static_cast<float>(parameters.release().currentValue()),
            .mixPercent = static_cast<float>(parameters.mix().currentValue()),
            .midiInput = parameters.midiInput().currentValue(),
            .manualOpen = parameters.manualOpen().currentValue(),
            .sequencer = readSequencerSettings(parameters)};
}

} // namespace quorvane
