/// The gate's fixed times, and the frame counts that follow from them.
///
/// The precision of each step decides which way a count rounds, and with it the latency that saved
/// projects are compensated for.
#pragma once

#include "halvorn/dsp/undersampler.h"
#include "zandrel/core/numeric.h"

namespace quorvane {

/// How far the detector sees ahead of the audio.
inline constexpr float lookaheadMs = 18;

/// How long the gate takes to move between closed and open, before attack and release.
inline constexpr float transitionWindowMs = 8;
inline constexpr float transitionSeconds = transitionWindowMs / 1000;

inline constexpr float secondsPerMs = 0.001f;

constexpr int roundToFrames(float seconds, float sampleRate) {
    return zandrel::saturatingCast<int>(static_cast<double>(seconds * sampleRate) + 0.5);
}

constexpr int lookaheadFrames(float sampleRate) {
    return zandrel::saturatingCast<int>(secondsPerMs * sampleRate * lookaheadMs + 0.5f);
}

constexpr int transitionFrames(float sampleRate) {
    return roundToFrames(transitionSeconds, sampleRate);
}

/// How long the audio waits for its gain.
constexpr int audioDelayFrames(float sampleRate) {
    return lookaheadFrames(sampleRate) + transitionFrames(sampleRate);
}

/// From the gate's input to its output.
constexpr int gateLatencyFrames(float sampleRate) {
    return audioDelayFrames(sampleRate) + halvorn::Undersampler::singleRateDelayFrames;
}

} // namespace quorvane
