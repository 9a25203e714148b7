/// The poles and zeros of four classic analog lowpass families, with their cutoff at 1 rad/s.
///
/// Two families differ from the textbook at odd orders, and the resamplers are voiced around that:
///  - Butterworth leaves out the real pole at -1, so order 3 has two poles and order 1 none.
///  - Chebyshev I puts its real pole at -1 / sinh(v), where the textbook has -sinh(v).
///
/// Pure computation that allocates nothing.
#pragma once

#include "halvorn/dsp/biquad_cascade.h"

#include <array>
#include <complex>
#include <cstddef>
#include <limits>

namespace halvorn {

enum class FilterFamily { butterworth, bessel, chebyshev1, chebyshev2 };

/// The poles or the zeros of a filter. Conjugates stand side by side; a single real root comes last.
class RootList {
public:
    using Root = std::complex<double>;

    static constexpr std::size_t capacity = 2 * BiquadCascade::capacity;
    static constexpr Root atInfinity{std::numeric_limits<double>::infinity(), 0};

    /// Appending beyond the capacity is fatal.
    void append(Root root);
    void appendWithConjugate(Root root);

    std::size_t size() const { return count; }
    Root operator[](std::size_t index) const { return roots[index]; }
    const Root* begin() const { return roots.data(); }
    const Root* end() const { return roots.data() + count; }

private:
    std::array<Root, capacity> roots{};
    std::size_t count = 0;
};

struct PoleZeroSet {
    RootList poles;
    RootList zeros;
    double gain = 1;                 ///< The magnitude wanted at the normalizing frequency.
    double normalizingFrequency = 0; ///< In radians per sample.
};

/// `rippleDb` is the passband ripple of Chebyshev I and `stopbandDb` the attenuation of Chebyshev II;
/// a negative one gives roots that are not numbers. Bessel is normalized to a delay of one second.
/// More than eight poles, or a Bessel order below 2, is fatal.
PoleZeroSet analogPrototype(FilterFamily family, int order, float rippleDb, float stopbandDb);

} // namespace halvorn
