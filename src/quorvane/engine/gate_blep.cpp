#include "quorvane/engine/gate_blep.h"

#include "quorvane/engine/timing.h"

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

/// Rises from 0 at t = 0 to 1 at t = 1, with every derivative zero at both ends.
double smoothStep(double t) {
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    return 1 / (std::exp(1 / t + 1 / (t - 1)) + 1);
}

} // namespace

void GateBlep::prepare(float newSampleRate, std::size_t windowFrames) {
    sampleRate = newSampleRate;
    currentTarget = 0;
    table.resize(windowFrames);
    tableLength = 0;
    // A step lives for one window and at most one starts on each frame.
    steps.clear();
    steps.reserve(windowFrames);
}

float GateBlep::nextMovingSample(float target, float seconds) {
    if (table.empty())
        return target;
    rebuildTable(seconds);

    // The steps that ended on the frame before leave before a new one comes, each leaving its slot
    // to the last: the slots give the order of the sum, and with it the rounding.
    for (std::size_t index = 0; index < steps.size();) {
        if (steps[index].position < table.size())
            ++index;
        else
            steps.removeUnordered(index);
    }
    if (target != currentTarget) {
        steps.append({target - currentTarget, 0});
        currentTarget = target;
    }

    double remainder = 0;
    for (BlepStep& step : steps)
        remainder += step.amplitude * table[step.position++];
    return static_cast<float>(target + remainder);
}

void GateBlep::rebuildTable(float seconds) {
    const auto wanted = static_cast<std::size_t>(std::max(roundToFrames(seconds, sampleRate), 1));
    const std::size_t length = std::min(wanted, table.size());
    if (length == tableLength)
        return;

    tableLength = length;
    const std::size_t pad = (table.size() - length) / 2;
    for (std::size_t index = 0; index < table.size(); ++index) {
        const double t =
            (static_cast<double>(index) - static_cast<double>(pad)) / static_cast<double>(length);
        table[index] = static_cast<float>(smoothStep(t) - 1);
    }
}

} // namespace quorvane
