/// Logarithms and powers of four numbers at once, no more exact than eight-bit colour needs.
#pragma once

#include "zandrel/gui/compositor/lanes.h"

#include <numbers>

namespace zandrel {

inline constexpr int floatSignificandBits = 23;
inline constexpr int bitsOfOne = std::bit_cast<int>(1.0f);

/// `exponent` lies between -126 and 127.
inline Float4 twoToThe(Int4 exponent) {
    return std::bit_cast<Float4>(bitsOfOne + exponent * (1 << floatSignificandBits));
}

/// The base-2 logarithm, exact at powers of two and straight in between.
inline Float4 coarseLog2(Float4 value) {
    return toFloat(std::bit_cast<Int4>(value) - bitsOfOne) * (1.0f / (1 << floatSignificandBits));
}

/// The base-2 logarithm to five significant digits, however near to 1 `value` is.
inline Float4 fineLog2(Float4 value) {
    constexpr int bitsOfRootHalf = std::bit_cast<int>(std::numbers::sqrt2_v<float> / 2);
    constexpr float scale = 2 * std::numbers::log2e_v<float>;

    const Int4 octave = (std::bit_cast<Int4>(value) - bitsOfRootHalf) >> floatSignificandBits;
    const Float4 nearOne = value * twoToThe(-octave);
    // The natural logarithm is 2 atanh(z), whose series converges quickly.
    const Float4 z = (nearOne - 1.0f) / (nearOne + 1.0f);
    const Float4 square = z * z;
    return toFloat(octave) + z * (scale + square * (scale / 3 + square * (scale / 5)));
}

/// Two to the power of `exponent`, to four significant digits. Saturates where a float would not hold it.
inline Float4 fineExp2(Float4 exponent) {
    const Float4 bounded = clamped(exponent, -126.0f, 127.0f);
    const Int4 octave = std::bit_cast<Int4>(_mm_cvtps_epi32(bounded));
    const Float4 x = (bounded - toFloat(octave)) * std::numbers::ln2_v<float>;
    return twoToThe(octave) * (1.0f + x + x * x * (1.0f / 2 + x * (1.0f / 6 + x * (1.0f / 24))));
}

/// `base` is positive.
inline Float4 power(Float4 base, Float4 exponent) {
    return fineExp2(exponent * fineLog2(base));
}

} // namespace zandrel
