/// The inner loops of `SlidingQ`, which run one band in each SIMD lane, and the data they work on.
///
/// They are compiled once for each instruction set. Everything here is plain data and plain arrays:
/// an inline function shared with the AVX2 source could be linked in its AVX2 form for every caller.
#pragma once

#include <cstddef>

namespace halvorn::sliding_q {

inline constexpr std::size_t maxLanes = 64;
inline constexpr std::size_t maxSummedFrames = 64;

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
    std::size_t count; ///< The lanes that hold a band. The others are all zeros, and stay silent.

    // The comb is rotation * (the sample entering the window) - dampPower * (the one leaving it).
    std::size_t enteringDelay[maxLanes];
    std::size_t leavingDelay[maxLanes];
    ComplexLanes rotation;
    double dampPower[maxLanes];

    ResonatorLanes below, centre, above; ///< One bin apart.

    // The band's output is the centre's state, less this much of each neighbour's.
    double belowWeight[maxLanes];
    double aboveWeight[maxLanes];
};

/// The past lies just before `input`, as far back as the longest delay. `outputs` and `sums` have an
/// entry for each frame, and `weights` one for each lane.
struct Kernels {
    void (*writeOutputs)(Lanes& lanes, const double* input, std::size_t frames, ComplexLanes* outputs);
    void (*sumMagnitudes)(Lanes& lanes, const double* input, std::size_t frames, const double* weights,
                          float* sums);
};

extern const Kernels sse2Kernels;
extern const Kernels avx2Kernels;

} // namespace halvorn::sliding_q
