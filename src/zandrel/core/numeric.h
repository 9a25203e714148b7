/// Arithmetic on numbers that may be NaN, infinite or huge.
#pragma once

#include <concepts>
#include <limits>

namespace zandrel {

/// Truncates like a cast, but is always defined: it saturates, and NaN gives 0.
template <std::integral Integer, std::floating_point Real>
constexpr Integer saturatingCast(Real value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<Real>(Limits::max()))
        return Limits::max();
    if (value > static_cast<Real>(Limits::min()))
        return static_cast<Integer>(value);
    return value < 0 ? Limits::min() : 0;
}

/// The nearest whole number to a value that is not negative.
template <std::integral Integer = int>
[[nodiscard]] constexpr Integer nearest(float value) {
    return saturatingCast<Integer>(value + 0.5f);
}

/// `from` at an amount of 0, `to` at 1.
[[nodiscard]] constexpr float mix(float from, float to, float amount) {
    return from * (1.0f - amount) + to * amount;
}

} // namespace zandrel
