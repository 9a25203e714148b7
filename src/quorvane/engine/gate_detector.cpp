/*
 * Turns two channels into a level in dB and compares it with a threshold that drops while the gate
 * is open. The followers and the gate's state carry over from one call to the next, and prepare
 * makes the next call start them afresh.
 */
#include "quorvane/engine/gate_detector.h"

#include "quorvane/model/readings.h"

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

constexpr double followerSeconds = 0.212;
constexpr float initialSpreadDb = 30;
constexpr float minHysteresisDb = 2.45f;
constexpr float hysteresisPerSpreadDb = 0.36f;

} // namespace

// All three share one pull, so lower <= mean <= upper holds from frame to frame. The outer two
// jump to a level beyond them and otherwise drift towards it.
void GateDetector::Followers::follow(float levelDb, float coefficient) {
    const float pull = (1 - coefficient) * levelDb;
    mean = coefficient * mean + pull;
    upper = std::max(levelDb, coefficient * upper + pull);
    lower = std::min(levelDb, coefficient * lower + pull);
}

void GateDetector::prepare(float sampleRate) {
    levelMeter.prepare(sampleRate, silentLevelDb);
    followerCoefficient = static_cast<float>(std::exp(-1 / (sampleRate * followerSeconds)));
    followersPrimed = false;
    gateOpen = false;
}

void GateDetector::process(std::span<const float> left, std::span<const float> right, float thresholdDb,
                           float hysteresisScale, const Results& results) {
    if (left.empty())
        return;

    const std::span<float> levels = results.levelDb;
    // The output doubles as scratch space: it holds the average of the channels until the meter
    // overwrites it in place.
    std::ranges::transform(left, right, levels.begin(), [](float a, float b) { return (a + b) * 0.5f; });
    levelMeter.process(levels, levels);

    if (!followersPrimed) {
        // Starting 30 dB apart gives a wide first hysteresis, about 30 * 0.36 + 2.45 = 13.25 dB,
        // which narrows as the followers settle.
        followers = {levels.front(), levels.front() + initialSpreadDb, levels.front() - initialSpreadDb};
        followersPrimed = true;
    }

    // Copies, which can stay in registers: the results might alias the members.
    Followers now = followers;
    bool open = gateOpen;
    for (std::size_t frame = 0; frame < levels.size(); ++frame) {
        const float level = levels[frame];
        now.follow(level, followerCoefficient);
        const float hysteresisDb =
            ((now.upper - now.mean) * hysteresisPerSpreadDb + minHysteresisDb) * hysteresisScale;
        // With a threshold of -30 and a hysteresis of 6, a closed gate opens at -30 and an open
        // one closes below -36.
        open = level >= (open ? thresholdDb - hysteresisDb : thresholdDb);
        results.gateFlags[frame] = open;
        results.lowerSpread[frame] = now.mean - now.lower;
    }
    followers = now;
    gateOpen = open;
}

} // namespace quorvane
