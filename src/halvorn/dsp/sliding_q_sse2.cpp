/*
 * Runs the shared loops two bands at a time with SSE2. The one type here names the vectors and
 * supplies the loads, stores and arithmetic that the loop templates ask for, and instantiating
 * them with it fills the exported table. Whatever lasts from one call to the next is kept in the
 * caller's `Lanes`.
 */
#include "halvorn/dsp/sliding_q_loops.h"

#include <emmintrin.h>

namespace halvorn::sliding_q {
namespace {

struct Sse2 {
    using Doubles = __m128d;
    using Floats = __m128;
    static constexpr std::size_t doubleLanes = 2;

    /// Reads one signal at a different delay in each lane.
    struct Gather {
        Gather(const double* signal, const std::size_t* delays)
            : a(signal - delays[0]), b(signal - delays[1]) {}
        Doubles operator[](std::size_t index) const { return Doubles{a[index], b[index]}; }
        /// The `doubleLanes` frames from `index` on, one vector for each.
        void block(std::size_t index, Doubles* frames) const {
            // Rows a0 a1 and b0 b1 become the columns a0 b0 and a1 b1.
            const Doubles fromA = _mm_loadu_pd(a + index);
            const Doubles fromB = _mm_loadu_pd(b + index);
            frames[0] = _mm_unpacklo_pd(fromA, fromB);
            frames[1] = _mm_unpackhi_pd(fromA, fromB);
        }
        const double *a, *b;
    };

    static Doubles load(const double* from) { return _mm_loadu_pd(from); }
    static Floats load(const float* from) { return _mm_loadu_ps(from); }
    static void store(double* to, Doubles values) { _mm_storeu_pd(to, values); }
    static void store(float* to, Floats values) { _mm_storeu_ps(to, values); }
    // Writes eight bytes, the two narrowed values, and so leaves the next frame's entries alone.
    static void storeNarrowed(float* to, Doubles values) {
        _mm_storeu_si64(to, _mm_castps_si128(_mm_cvtpd_ps(values)));
    }
    static Doubles plusProduct(Doubles a, Doubles b, Doubles c) { return a + b * c; }
    static Doubles minusProduct(Doubles a, Doubles b, Doubles c) { return a - b * c; }
    static Floats sqrt(Floats values) { return _mm_sqrt_ps(values); }

    // Weights w0 w1 become w0 w1 w0 w1, because a float vector covers two frames of the same two
    // lanes.
    static Floats narrowTwice(Doubles values) {
        const __m128 narrow = _mm_cvtpd_ps(values);
        return _mm_movelh_ps(narrow, narrow);
    }
};

} // namespace

constinit const Kernels sse2Kernels{writeOutputs<Sse2>, sumMagnitudes<Sse2>};

} // namespace halvorn::sliding_q
