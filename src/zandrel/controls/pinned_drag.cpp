/*
 * Turns a pointer movement into a new normalized value: the movement becomes a fraction of the
 * length, the fraction a target, and the target a clamped value, or nothing while the pointer is
 * beyond the place where an end was reached.
 */
#include "zandrel/controls/pinned_drag.h"

#include <algorithm>

namespace zandrel {

std::optional<double> PinnedDrag::advance(float position, double current, double target) {
    if (position > minReachedAt || position < maxReachedAt)
        return std::nullopt;

    // Only the step that arrives at 0 records its position. Going from 0.1 to a target of -0.2 at
    // position 300 stores 300, and positions above 300 then yield nothing.
    if (target > 0)
        minReachedAt = never;
    else if (current > 0)
        minReachedAt = position;

    if (target < 1)
        maxReachedAt = -never;
    else if (current < 1)
        maxReachedAt = position;

    return std::clamp(target, 0.0, 1.0);
}

float dragFraction(int movement, int length) {
    return length > 0 ? static_cast<float>(movement) / static_cast<float>(length) : 0.0f;
}

float dragFineness(MouseState state) {
    return state.ctrlDown || state.shiftDown ? 0.1f : 1.0f;
}

double dragTarget(const Parameter& parameter, double current, float fraction, float sensitivity,
                  MouseState state) {
    if (state.altDown)
        return parameter.normalizedDefault();
    return current - static_cast<double>(fraction * dragFineness(state) * sensitivity);
}

} // namespace zandrel
