/// The filters with which pictures are resampled. The table is constant and its functions are pure.
#pragma once

#include <array>

namespace zandrel {

enum class ResampleFilter {
    automatic, ///< For each axis, Catmull-Rom when it is enlarged and Mitchell otherwise.
    box,
    triangle,
    cubicBSpline,
    catmullRom,
    mitchell,
    lanczos2,
    lanczos2Point5,
    lanczos3,
    lanczos4,
    quadraticBSpline,
    mixed, ///< `magicKernelSharp2013`, softened by a little `quadraticBSpline`. For colour pictures.
    magicKernelSharp2013,
    magicKernelSharp2021, ///< For depth pictures.
};

/// Distances are in source samples. `scale` is the smaller size over the larger, and matters only to the box.
struct ResampleKernel {
    float (*kernel)(float distance, float scale); ///< A sample's weight; null for `automatic`.
    float (*support)(float scale);                ///< The weight is 0 beyond this distance.
};

/// Indexed by `ResampleFilter`.
extern const std::array<ResampleKernel, 14> resampleKernels;

} // namespace zandrel
