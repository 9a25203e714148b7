/*
 * Works out which pattern step falls on each frame from the host's sample position, and rewrites
 * the frame's gate flag with it. Positions count from an origin that lies one lookahead after
 * position 0, until a retrigger moves it. `prepare` must run first, since the length of a step
 * depends on the sample rate.
 */
#include "quorvane/engine/sequencer.h"

#include "quorvane/engine/timing.h"
#include "quorvane/model/readings.h"
#include "zandrel/core/fatal.h"
#include "zandrel/core/numeric.h"

#include <algorithm>

namespace quorvane {
namespace {

constexpr std::array<double, rateNames.size()> rateStepsPerBeat{1, 2, 4, 8, 16, 32};
constexpr double secondsPerMinute = 60;

/// The count truncates toward zero and wraps at 16 bits, so -0.5 is step 0 and -1 is step 65535.
std::uint8_t stepAt(double stepsFromOrigin, int numSteps) {
    // The saturating cast comes first because converting an out-of-range double to an integer is
    // undefined. With 16 steps, -1 becomes 65535 and so step 15, the end of the pattern.
    const auto count = static_cast<std::uint16_t>(zandrel::saturatingCast<std::int32_t>(stepsFromOrigin));
    return static_cast<std::uint8_t>(count % numSteps);
}

bool combine(SequencerMode mode, bool incoming, bool stepOn) {
    switch (mode) {
    case SequencerMode::replace: return stepOn;
    case SequencerMode::mask: return incoming && stepOn;
    }
    zandrel::fatal("unknown sequencer mode");
}

} // namespace

void Sequencer::prepare(float sampleRate) {
    secondsPerSample = 1.0 / sampleRate;
    lookahead = lookaheadFrames(sampleRate);
    origin = lookahead;
    lastGate = false;
}

void Sequencer::process(std::span<bool> gateFlags, std::span<std::uint8_t> stepIndices,
                        const SequencerSettings& settings, const zandrel::TransportState& transport) {
    // The flags stay as they came. Clearing `lastGate` lets a gate that is already open count as
    // an opening once the sequencer is back on.
    if (!settings.on) {
        std::ranges::fill(stepIndices, stepIndexOff);
        lastGate = false;
        return;
    }

    const double stepsPerBeat = rateStepsPerBeat[static_cast<std::size_t>(settings.rateIndex)];
    // At 4 steps per beat, 120 bpm and 48 kHz this is 1/6000, so a step lasts 6000 frames.
    const double stepsPerFrame = stepsPerBeat * transport.tempoBpm / secondsPerMinute * secondsPerSample;
    const auto chunkPosition = static_cast<double>(transport.samplePosition);
    for (std::size_t frame = 0; frame < gateFlags.size(); ++frame) {
        const bool incoming = gateFlags[frame];
        // A retrigger counts from the start of its chunk, not from its own frame.
        if (settings.retrig && incoming && !lastGate)
            origin = chunkPosition + lookahead;
        // Keeps the flag as it was before the pattern changes it, or the gaps of a mask would
        // count as closings and retrigger.
        lastGate = incoming;

        const double framesFromOrigin = chunkPosition - origin + static_cast<double>(frame);
        const std::uint8_t step = stepAt(framesFromOrigin * stepsPerFrame, settings.numSteps);
        stepIndices[frame] = step;
        gateFlags[frame] = combine(settings.mode, incoming, settings.pattern[step]);
    }
}

} // namespace quorvane
