/// Arithmetic on four pixels at once.
///
/// `Float4` and `Int4` take the ordinary operators, lane by lane, and a scalar operand stands for
/// all four lanes, so a formula reads as it would for one pixel. Needs nothing beyond SSE2.
#pragma once

#include <emmintrin.h>

#include <array>
#include <bit>
#include <cstdint>

namespace zandrel {

inline constexpr int laneCount = 4;

using Float4 = float __attribute__((vector_size(16)));
using Int4 = std::int32_t __attribute__((vector_size(16)));

inline Float4 splat(float value) {
    return _mm_set1_ps(value);
}

/// `first` and the three integers after it.
inline Int4 countFrom(int first) {
    return first + Int4{0, 1, 2, 3};
}

/// The vector whose lanes are `valueOf(0)` to `valueOf(3)`.
template <typename Vector>
Vector gather(auto valueOf) {
    return Vector{valueOf(0), valueOf(1), valueOf(2), valueOf(3)};
}

inline Float4 toFloat(Int4 value) {
    return __builtin_convertvector(value, Float4);
}

/// Rounds towards zero. `value` must fit an integer.
inline Int4 toInt(Float4 value) {
    return __builtin_convertvector(value, Int4);
}

/// NaN gives `low`.
inline Float4 atLeast(Float4 value, float low) {
    return _mm_max_ps(value, splat(low));
}

inline Float4 atMost(Float4 value, Float4 high) {
    return _mm_min_ps(value, high);
}

/// NaN gives `low`.
inline Float4 clamped(Float4 value, float low, float high) {
    return atMost(atLeast(value, low), splat(high));
}

/// Four vectors, or four colours with red in `x`, green in `y` and blue in `z`.
struct Float4x3 {
    Float4 x;
    Float4 y;
    Float4 z;

    friend Float4x3 operator+(const Float4x3& a, const Float4x3& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend Float4x3 operator-(const Float4x3& a, const Float4x3& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend Float4x3 operator*(const Float4x3& a, const Float4x3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    friend Float4x3 operator*(const Float4x3& a, Float4 factor) {
        return {a.x * factor, a.y * factor, a.z * factor};
    }
    friend Float4x3 operator*(const Float4x3& a, float factor) { return a * splat(factor); }

    Float4x3& operator+=(const Float4x3& other) { return *this = *this + other; }
};

inline Float4x3 splat(const std::array<float, 3>& value) {
    return {splat(value[0]), splat(value[1]), splat(value[2])};
}

inline Float4x3 atLeast(const Float4x3& value, float low) {
    return {atLeast(value.x, low), atLeast(value.y, low), atLeast(value.z, low)};
}

inline Float4x3 clamped(const Float4x3& value, float low, float high) {
    return {clamped(value.x, low, high), clamped(value.y, low, high), clamped(value.z, low, high)};
}

inline Float4 dot(const Float4x3& a, const Float4x3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

/// Of length one to about twelve bits.
inline Float4x3 normalised(const Float4x3& vector) {
    return vector * Float4{_mm_rsqrt_ps(dot(vector, vector))};
}

/// Red, green and blue, from 0 to 255, of four RGBA pixels.
inline Float4x3 unpackRgb(Int4 pixels) {
    return {toFloat(pixels & 0xff), toFloat((pixels >> 8) & 0xff), toFloat((pixels >> 16) & 0xff)};
}

/// Four opaque RGBA pixels. The channels are rounded down and saturated.
inline Int4 packOpaque(const Float4x3& color) {
    const auto byte = [](Float4 channel) { return toInt(clamped(channel, 0.0f, 255.0f)); };
    return byte(color.x) | (byte(color.y) << 8) | (byte(color.z) << 16) | ~0xffffff;
}

} // namespace zandrel
