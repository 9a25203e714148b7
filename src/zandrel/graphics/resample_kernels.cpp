/*
 * Defines the filter curves for resampling and the table that pairs each with its support, the
 * distance beyond which it is not needed. `resample.cpp` puts this table in place of the engine's
 * own, and a filter's number is its index here. The curves are written in pieces that meet at
 * their joints.
 */
#include "zandrel/graphics/resample_kernels.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace zandrel {
namespace {

// Flat at 1, then a ramp down to 0 that is `scale` wide and centred on 0.5. For a scale of 0.5 the
// weight is 1 up to 0.25, 0.5 at 0.5 and 0 from 0.75, which is also what `boxSupport` returns.
float box(float distance, float scale) {
    const float a = std::abs(distance);
    const float half = scale / 2.0f;
    if (a >= half + 0.5f)
        return 0.0f;
    return a <= 0.5f - half ? 1.0f : (half + 0.5f - a) / scale;
}

float boxSupport(float scale) {
    return scale * 0.5f + 0.5f;
}

// The other kernels are functions of the absolute distance alone.

float triangle(float a) {
    return a <= 1.0f ? 1.0f - a : 0.0f;
}

// Weighs 2/3 at 0 and 1/6 at 1, so it softens a picture even at equal size.
float cubicBSpline(float a) {
    if (a < 1.0f)
        return ((3.0f * a - 6.0f) * (a * a) + 4.0f) / 6.0f;
    return a < 2.0f ? (((6.0f - a) * a - 12.0f) * a + 8.0f) / 6.0f : 0.0f;
}

// Is 1 at 0 and 0 at 1 and 2, so samples that coincide with source pixels keep their values;
// between 1 and 2 it is negative.
float catmullRom(float a) {
    if (a < 1.0f)
        return 1.0f - (2.5f - 1.5f * a) * (a * a);
    return a < 2.0f ? 2.0f - ((0.5f * a - 2.5f) * a + 4.0f) * a : 0.0f;
}

float mitchell(float a) {
    if (a < 1.0f)
        return ((21.0f * a - 36.0f) * (a * a) + 16.0f) / 18.0f;
    return a < 2.0f ? (((36.0f - 7.0f * a) * a - 60.0f) * a + 32.0f) / 18.0f : 0.0f;
}

template <int HalfLobes>
float lanczos(float a) {
    // Counted in halves because the template parameter is an integer: 5 means 2.5 lobes, for which
    // the table rounds the support up to 3.
    constexpr float lobes = HalfLobes / 2.0f;
    // At 0 the formula below would divide 0 by 0.
    if (a <= std::numeric_limits<float>::min())
        return 1.0f;
    // Two divisions, because the square of a tiny angle would underflow.
    const float angle = std::numbers::pi_v<float> * a;
    return a < lobes ? lobes * (std::sin(angle) / angle) * (std::sin(angle / lobes) / angle) : 0.0f;
}

float quadraticBSpline(float a) {
    if (a < 0.5f)
        return 0.75f - a * a;
    const double fromEnd = static_cast<double>(a) - 1.5;
    return a < 1.5f ? static_cast<float>(0.5 * fromEnd * fromEnd) : 0.0f;
}

// Weighs 17/16 at 0, 0 at 1 and -1/32 at 2, which adds up to 1 over both sides.
float magicKernelSharp2013(float distance) {
    const auto a = static_cast<double>(distance);
    if (a < 0.5)
        return static_cast<float>(17.0 / 16.0 - 7.0 / 4.0 * a * a);
    if (a < 1.5)
        return static_cast<float>((4.0 * a * a - 11.0 * a + 7.0) / 4.0);
    return a < 2.5 ? static_cast<float>(-(a - 2.5) * (a - 2.5) / 8.0) : 0.0f;
}

// The factors add up to 1, so a flat area keeps its brightness. The sharper curve ends at 2.5,
// hence a support of 3.
float mixed(float a) {
    return 0.86f * magicKernelSharp2013(a) + 0.14f * quadraticBSpline(a);
}

// At whole distances only 0 and 4 have weight: 577/576 - 2/1152 = 1.
float magicKernelSharp2021(float a) {
    const float squared = a * a;
    if (a < 0.5f)
        return 577.0f / 576.0f - 239.0f / 144.0f * squared;
    if (a < 1.5f)
        return (140.0f * squared - 379.0f * a + 239.0f) / 144.0f;
    if (a < 2.5f)
        return -(24.0f * squared - 113.0f * a + 130.0f) / 144.0f;
    if (a < 3.5f)
        return (4.0f * squared - 27.0f * a + 45.0f) / 144.0f;
    return a < 4.5f ? -(4.0f * squared - 36.0f * a + 81.0f) / 1152.0f : 0.0f;
}

template <int Support>
float fixedSupport(float) {
    return Support;
}

// The lambda captures nothing, so it converts to the plain function pointer that the table holds.
template <float (*Shape)(float), int Support>
constexpr ResampleKernel symmetric{[](float distance, float) { return Shape(std::abs(distance)); },
                                   fixedSupport<Support>};

} // namespace

// The order must match the numbers of `ResampleFilter`. Entry 0 has no curve, as it stands for the
// automatic choice.
constexpr std::array<ResampleKernel, 14> resampleKernels{
    ResampleKernel{nullptr, fixedSupport<0>},
    ResampleKernel{box, boxSupport},
    symmetric<triangle, 1>,
    symmetric<cubicBSpline, 2>,
    symmetric<catmullRom, 2>,
    symmetric<mitchell, 2>,
    symmetric<lanczos<4>, 2>,
    symmetric<lanczos<5>, 3>,
    symmetric<lanczos<6>, 3>,
    symmetric<lanczos<8>, 4>,
    symmetric<quadraticBSpline, 3>,
    symmetric<mixed, 3>,
    symmetric<magicKernelSharp2013, 3>,
    symmetric<magicKernelSharp2021, 5>,
};

} // namespace zandrel
