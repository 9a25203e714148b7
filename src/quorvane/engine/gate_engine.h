/// The gate's signal path: it decides for every frame whether the gate is open, shapes the decisions
/// into a smooth gain, and applies that to the input, which waits `gateLatencyFrames` for it.
///
/// After `tailSeconds` of exact zeros the detector and the audio path rest until sound returns.
/// Only `prepare` allocates, and nothing waits for a lock. Audio thread only.
#pragma once

#include "halvorn/dsp/biquad_cascade.h"
#include "halvorn/dsp/ring_delay.h"
#include "quorvane/engine/chunk_settings.h"
#include "quorvane/engine/filtered_attack_release.h"
#include "quorvane/engine/gain_jitter.h"
#include "quorvane/engine/gate_blep.h"
#include "quorvane/engine/gate_detector.h"
#include "quorvane/engine/sequencer.h"
#include "quorvane/engine/vca.h"
#include "quorvane/engine/voice_status.h"
#include "quorvane/model/product.h"
#include "quorvane/model/readings.h"
#include "zandrel/client/midi_event.h"
#include "zandrel/client/transport.h"
#include "zandrel/core/instruction_set.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace quorvane {

class GateEngine {
public:
    /// One or two channels, the same number in and out. An output may be the memory of an input.
    struct Chunk {
        std::span<const float* const> inputs;
        std::span<float* const> outputs;
        std::size_t frames; ///< Up to `maxChunkFrames`.
        zandrel::TransportState transport;
        std::span<const zandrel::MidiEvent> midi; ///< In order of time, with offsets below `frames`.
    };

    explicit GateEngine(zandrel::InstructionSet instructionSet) : detector(instructionSet) {}

    /// Starts afresh, closed and silent. Must precede the first chunk. A negative rate is fatal.
    void prepare(double newSampleRate);

    /// Gates one chunk and returns what it measured on the way.
    ChunkReadings process(const Chunk& chunk, const ChunkSettings& settings);

private:
    enum class GateCommand : std::uint8_t { none, open, close };

    template <typename Item>
    using PerFrame = std::array<Item, maxChunkFrames>;

    struct Channel {
        halvorn::RingDelay<float> audioDelay;
        GainJitter jitter;
        PerFrame<float> delayedAudio{};
    };

    /// The part of a per-frame array that the current chunk uses.
    template <typename Item>
    std::span<Item> used(PerFrame<Item>& items) const {
        return {items.data(), frames};
    }

    bool countSilence(const Chunk& chunk);
    void detectLevel(const Chunk& chunk, float thresholdDb);
    void reportSilence();
    void trackMidiNotes(std::span<const zandrel::MidiEvent> events, const ChunkSettings& settings);
    void applyGateCommands();
    void holdAndSmooth(float holdMs);
    void shapeEnvelope(const ChunkSettings& settings);
    void applyMix(float mixPercent);
    void renderAudio(const Chunk& chunk);

    float sampleRate = 0;
    float transitionLength = 0; ///< In seconds, as the transition is asked for it.
    std::size_t frames = 0;
    std::int64_t silentFrames = 0;
    std::int64_t silenceLimit = 0;
    int holdCounter = 0;
    bool mixSmootherPrimed = false;

    GateDetector detector;
    VoiceStatus voices;
    halvorn::RingDelay<GateCommand> commandDelay;
    Sequencer sequencer;
    GateBlep transition;
    FilteredAttackRelease attackRelease;
    halvorn::BiquadCascade mixSmoother;
    std::array<Channel, 2> channels;
    VCA vca;

    PerFrame<float> levelDb{};
    PerFrame<float> lowerSpread{};
    PerFrame<GateCommand> gateCommands{};
    PerFrame<bool> gateFlags{};
    PerFrame<std::uint8_t> stepIndices{};
    PerFrame<float> preCurveEnvelope{};
    PerFrame<EnvelopePhase> envelopePhases{};
    PerFrame<float> mixValues{};
    PerFrame<float> gain{};
};

} // namespace quorvane
