/// The inner loops of `SlidingQ`, which run one band in each SIMD lane, and the data they work on.
///
/// They are compiled once for each instruction set. Everything here is plain data and plain arrays:
/// an inline function shared with the AVX2 source could be linked in its AVX2 form for every caller.
#pragma once

#include <cstddef>

namespace halvorn::sliding_q {

inline constexpr std::size_t maxLanes = 64;
inline constexpr std::size_t vectorBytes = 32;
inline constexpr std::size_t strideMultiple = vectorBytes / sizeof(float);

struct ComplexLanes {
    double re[maxLanes];
    double im[maxLanes];
};

/// A resonator is s := (s + comb) twiddle. With the twiddle written as cosine (1 + i tangent), and
/// the state kept as s / cosine, that takes four fused operations in place of six.
struct ResonatorLanes {
    double cosine[maxLanes];
    double tangent[maxLanes];
    ComplexLanes state;
};

struct Lanes {
    std::size_t count;   ///< The lanes that hold a band. The others are all zeros, and stay silent.
    std::size_t stride;  ///< `count`, rounded up to a multiple of `strideMultiple`.
    double centreWeight; ///< The window: this much of the centre bin, less its two neighbours.

    // The comb is rotation * (the sample entering the window) - dampPower * (the one leaving it).
    std::size_t enteringDelay[maxLanes];
    std::size_t leavingDelay[maxLanes];
    ComplexLanes rotation;
    double dampPower[maxLanes];

    ResonatorLanes resonators[3]; ///< One bin below, at, and one bin above the band's centre.
};

/// The past lies just before `input`, as far back as the longest delay.
/// `outputs` holds a row for each frame: `stride` real parts, then `stride` imaginary parts.
struct Kernels {
    void (*resonate)(Lanes& lanes, const double* input, double* outputs, std::size_t frames);
    void (*sumMagnitudes)(const double* outputs, std::size_t stride, const float* weights, float* sums,
                          std::size_t frames);
};

extern const Kernels sse2Kernels;
extern const Kernels avx2Kernels;

} // namespace halvorn::sliding_q
