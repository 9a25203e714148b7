#include "quorvane/engine/filtered_attack_release.h"

#include "quorvane/engine/timing.h"

#include <cmath>

namespace quorvane {
namespace {

constexpr float initialTimeSeconds = 0.001f;
constexpr double timeSmoothingSeconds = 0.00109;
constexpr double openAbove = 0.99;
constexpr double closedBelow = 0.01;

/// 80 ms at a spread of 1 dB, and in inverse proportion to it, up to a limit.
float extraReleaseMs(float lowerSpreadDb) {
    constexpr float msAtOneDb = 80;
    constexpr float maxSteadiness = 1.1876f;
    constexpr float maxMs = 95.008f;
    const float steadiness = 1 / (lowerSpreadDb + 1e-7f);
    return steadiness > maxSteadiness ? maxMs : steadiness * msAtOneDb;
}

/// The share of its way that a one-pole filter covers in a frame: 1 - exp(-1 / timeConstantFrames).
/// It is needed on every frame, so the usual cases avoid the library's slow exponential.
double sharePerFrame(double timeConstantFrames) {
    constexpr double seriesBelow = 1.0 / 32; // The first term left out is 2e-13 of the result.
    constexpr double completeAbove = 40;     // exp(-40) is lost in rounding.
    const double x = 1 / timeConstantFrames;
    if (x < seriesBelow)
        return x * (1 - x * (1.0 / 2 - x * (1.0 / 6 - x * (1.0 / 24 - x * (1.0 / 120 - x * (1.0 / 720))))));
    return x > completeAbove ? 1 : 1 - std::exp(-x);
}

EnvelopePhase phaseOf(double envelope, bool rising) {
    if (envelope > openAbove)
        return EnvelopePhase::open;
    if (envelope < closedBelow)
        return EnvelopePhase::closed;
    return rising ? EnvelopePhase::attack : EnvelopePhase::release;
}

} // namespace

void FilteredAttackRelease::prepare(float newSampleRate) {
    sampleRate = newSampleRate;
    started = false;
    smoothedTime = initialTimeSeconds;
    sharedTime = std::numeric_limits<float>::quiet_NaN();
    timeSmoothing = static_cast<float>(1 - std::exp(-1 / (timeSmoothingSeconds * sampleRate)));
}

void FilteredAttackRelease::process(std::span<float> values, std::span<const float> lowerSpread,
                                    float attackMs, float releaseMs, std::span<EnvelopePhase> phases) {
    if (!started && !values.empty()) {
        envelope = values.front();
        started = true;
    }

    // Copies, which can stay in registers: the results might alias the members.
    double level = envelope;
    float time = smoothedTime;
    float shareTime = sharedTime;
    double share = sharedShare;
    for (std::size_t frame = 0; frame < values.size(); ++frame) {
        const auto distance = static_cast<float>(values[frame] - level);
        const bool rising = distance > 0;
        phases[frame] = phaseOf(level, rising);

        const float wantedTime =
            (rising ? attackMs : extraReleaseMs(lowerSpread[frame]) + releaseMs) * secondsPerMs;
        time += (wantedTime - time) * timeSmoothing;
        if (distance != 0) { // At rest, the costly part would change nothing.
            // Once the time has settled, its share stays the same.
            if (time != shareTime) {
                shareTime = time;
                share = sharePerFrame(sampleRate * time);
            }
            level += distance * share;
        }
        values[frame] = static_cast<float>(level);
    }
    envelope = level;
    smoothedTime = time;
    sharedTime = shareTime;
    sharedShare = share;
}

} // namespace quorvane
