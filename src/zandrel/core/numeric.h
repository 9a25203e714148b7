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

} // namespace zandrel
