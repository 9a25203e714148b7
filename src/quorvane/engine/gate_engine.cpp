#include "quorvane/engine/gate_engine.h"

#include "halvorn/dsp/iir_design.h"
#include "quorvane/engine/timing.h"
#include "zandrel/core/fatal.h"
#include "zandrel/core/numeric.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvane {
namespace {

constexpr float hysteresisScale = 1;
constexpr float fractionPerPercent = 0.01f;
/// The jitter and the overshoot of the mix lift the gain a little above 1, which must not overflow.
constexpr float loudestSample = std::numeric_limits<float>::max() / 2;
constexpr halvorn::IIRDesign mixSmootherDesign{.kind = halvorn::FilterKind::lowpass,
                                               .family = halvorn::FilterFamily::bessel,
                                               .order = 2,
                                               .cutoffHz = 30};

/// The length that the transition is asked for, formed as the gate has always formed it. It falls a
/// hair short of the window, which shows where the window's length in frames rounds up from a half.
float transitionStepSeconds() {
    return std::exp(std::log(6.153846f)) * 0.0013f;
}

} // namespace

void GateEngine::prepare(double newSampleRate) {
    if (newSampleRate < 0)
        zandrel::fatal("negative sample rate");

    sampleRate = static_cast<float>(newSampleRate);
    silentFrames = 0;
    silenceLimit = zandrel::saturatingCast<int>(newSampleRate * tailSeconds + 0.5);
    holdCounter = 0;

    detector.prepare(sampleRate);
    voices.reset();
    commandDelay.prepare(lookaheadFrames(sampleRate), maxChunkFrames);
    sequencer.prepare(sampleRate);
    transition.prepare(sampleRate, transitionFrames(sampleRate));
    transitionLength = transitionStepSeconds();
    attackRelease.prepare(sampleRate);
    // The smoother is primed only once, so after every later reset the mix fades in from dry.
    mixSmoother = halvorn::designFilter(mixSmootherDesign, sampleRate);
    for (std::size_t index = 0; index < channels.size(); ++index) {
        channels[index].audioDelay.prepare(audioDelayFrames(sampleRate), maxChunkFrames);
        channels[index].jitter.reset(index);
    }
    vca.prepare(sampleRate, maxChunkFrames);
}

ChunkReadings GateEngine::process(const Chunk& chunk, const ChunkSettings& settings) {
    frames = chunk.frames;
    const bool silent = countSilence(chunk);

    if (silent)
        reportSilence();
    else
        detectLevel(chunk, settings.thresholdDb);
    trackMidiNotes(chunk.midi, settings);
    applyGateCommands();
    sequencer.process(used(gateFlags), used(stepIndices), settings.sequencer, chunk.transport);

    holdAndSmooth(settings.holdMs);
    shapeEnvelope(settings);
    applyMix(settings.mixPercent);

    if (silent) {
        for (float* const output : chunk.outputs)
            std::fill_n(output, frames, 0.0f);
    } else {
        renderAudio(chunk);
    }
    return {used(levelDb),     used(gateFlags),      used(gain), used(preCurveEnvelope),
            used(stepIndices), used(envelopePhases), sampleRate};
}

/// True when this chunk is all zeros and a whole tail of zeros came before it.
bool GateEngine::countSilence(const Chunk& chunk) {
    const bool allZero = std::ranges::all_of(chunk.inputs, [this](const float* input) {
        return std::all_of(input, input + frames, [](float sample) { return sample == 0; });
    });
    const bool silent = allZero && silentFrames >= silenceLimit;
    silentFrames = allZero ? silentFrames + static_cast<std::int64_t>(frames) : 0;
    return silent;
}

void GateEngine::detectLevel(const Chunk& chunk, float thresholdDb) {
    detector.process({chunk.inputs.front(), frames}, {chunk.inputs.back(), frames}, thresholdDb,
                     hysteresisScale, {used(gateFlags), used(levelDb), used(lowerSpread)});
}

void GateEngine::reportSilence() {
    std::ranges::fill(used(gateFlags), false);
    std::ranges::fill(used(levelDb), silentLevelDb);
    std::ranges::fill(used(lowerSpread), 0.0f);
}

/// Writes each frame's command. Notes are tracked even while they command nothing.
void GateEngine::trackMidiNotes(std::span<const zandrel::MidiEvent> events, const ChunkSettings& settings) {
    const auto currentCommand = [&] {
        if (settings.manualOpen)
            return GateCommand::open;
        if (!settings.midiInput)
            return GateCommand::none;
        return voices.heldNotes() > 0 ? GateCommand::open : GateCommand::close;
    };

    int frame = 0;
    const auto advanceTo = [&](int end) {
        std::fill(gateCommands.begin() + frame, gateCommands.begin() + end, currentCommand());
        voices.advance(end - frame);
        frame = end;
    };
    for (const zandrel::MidiEvent& event : events) {
        advanceTo(std::max(frame, event.frameOffset));
        voices.handle(event);
    }
    advanceTo(static_cast<int>(frames));
}

/// The commands wait as long as the detector's level lags, then override its decision.
void GateEngine::applyGateCommands() {
    const std::span<const GateCommand> commands = commandDelay.process(used(gateCommands));
    std::ranges::transform(commands, gateFlags, gateFlags.begin(), [](GateCommand command, bool detected) {
        return command == GateCommand::none ? detected : command == GateCommand::open;
    });
}

void GateEngine::holdAndSmooth(float holdMs) {
    const int holdFrames = roundToFrames(holdMs * secondsPerMs, sampleRate);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        if (gateFlags[frame])
            holdCounter = 0;
        else if (holdCounter < std::numeric_limits<int>::max())
            ++holdCounter;
        preCurveEnvelope[frame] = transition.nextSample(holdCounter > holdFrames ? 0 : 1, transitionLength);
    }
}

void GateEngine::shapeEnvelope(const ChunkSettings& settings) {
    attackRelease.process(used(preCurveEnvelope), used(lowerSpread), settings.attackMs, settings.releaseMs,
                          used(envelopePhases));
    std::ranges::transform(used(preCurveEnvelope), gain.begin(), outputCurve);
}

/// Lifts the gain of the closed gate to the share of the signal that stays dry.
void GateEngine::applyMix(float mixPercent) {
    const float mix = mixPercent * fractionPerPercent;
    if (!mixSmootherPrimed) {
        mixSmoother.settleAt(mix);
        mixSmootherPrimed = true;
    }
    mixSmoother.filterConstant(mix, used(mixValues));
    std::ranges::transform(used(mixValues), gain, gain.begin(),
                           [](float wet, float gated) { return wet * gated + (1 - wet); });
}

void GateEngine::renderAudio(const Chunk& chunk) {
    for (std::size_t index = 0; index < chunk.inputs.size(); ++index) {
        Channel& channel = channels[index];
        channel.jitter.process(channel.audioDelay.process({chunk.inputs[index], frames}),
                               channel.delayedAudio);
        for (float& sample : used(channel.delayedAudio))
            sample = std::min(std::max(sample, -loudestSample), loudestSample);
    }
    Channel& right = channels[chunk.inputs.size() - 1];
    vca.process({used(channels.front().delayedAudio), used(right.delayedAudio)}, used(gain),
                {std::span{chunk.outputs.front(), frames}, std::span{chunk.outputs.back(), frames}},
                VCAMode::gain, 1);
}

} // namespace quorvane
