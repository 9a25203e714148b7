/*
 * Wraps 256-bit vector instructions in the small set of operations that the shared loop templates
 * are written against, then instantiates those loops as a kernel table. Fused multiply-add is used
 * as well, so a processor must support both before the table's functions are called.
 */
#include "halvorn/dsp/sliding_q_loops.h"

#include <immintrin.h>

namespace halvorn::sliding_q {
namespace {

struct Avx2 {
    using Doubles = __m256d;
    using Floats = __m256;
    static constexpr std::size_t doubleLanes = 4;

    /// Reads one signal at a different delay in each lane.
    struct Gather {
        // Each pointer is moved back by its lane's delay, so one common index reads `signal[index
        // - delays[lane]]` in every lane.
        Gather(const double* signal, const std::size_t* delays)
            : a(signal - delays[0]), b(signal - delays[1]), c(signal - delays[2]), d(signal - delays[3]) {}
        Doubles operator[](std::size_t index) const {
            return Doubles{a[index], b[index], c[index], d[index]};
        }
        /// The `doubleLanes` frames from `index` on, one vector for each.
        void block(std::size_t index, Doubles* frames) const {
            // Transposes four runs of samples into four frames. The unpacks give a0 b0 a2 b2 and
            // a1 b1 a3 b3, and likewise for c and d. Selector 0x20 then joins the low halves into
            // a0 b0 c0 d0, and 0x31 the high halves into a2 b2 c2 d2.
            const Doubles fromA = _mm256_loadu_pd(a + index);
            const Doubles fromB = _mm256_loadu_pd(b + index);
            const Doubles fromC = _mm256_loadu_pd(c + index);
            const Doubles fromD = _mm256_loadu_pd(d + index);
            const Doubles ab0 = _mm256_unpacklo_pd(fromA, fromB);
            const Doubles ab1 = _mm256_unpackhi_pd(fromA, fromB);
            const Doubles cd0 = _mm256_unpacklo_pd(fromC, fromD);
            const Doubles cd1 = _mm256_unpackhi_pd(fromC, fromD);
            frames[0] = _mm256_permute2f128_pd(ab0, cd0, 0x20);
            frames[1] = _mm256_permute2f128_pd(ab1, cd1, 0x20);
            frames[2] = _mm256_permute2f128_pd(ab0, cd0, 0x31);
            frames[3] = _mm256_permute2f128_pd(ab1, cd1, 0x31);
        }
        const double *a, *b, *c, *d;
    };

    // The loads and stores are the unaligned forms, so callers need not align their arrays.
    static Doubles load(const double* from) { return _mm256_loadu_pd(from); }
    static Floats load(const float* from) { return _mm256_loadu_ps(from); }
    static void store(double* to, Doubles values) { _mm256_storeu_pd(to, values); }
    static void store(float* to, Floats values) { _mm256_storeu_ps(to, values); }
    static void storeNarrowed(float* to, Doubles values) { _mm_storeu_ps(to, _mm256_cvtpd_ps(values)); }
    // Computes a + b c with a single rounding, so the last bits can differ from a separate
    // multiplication and addition.
    static Doubles plusProduct(Doubles a, Doubles b, Doubles c) { return _mm256_fmadd_pd(b, c, a); }
    static Doubles minusProduct(Doubles a, Doubles b, Doubles c) { return _mm256_fnmadd_pd(b, c, a); }
    static Floats sqrt(Floats values) { return _mm256_sqrt_ps(values); }

    static Floats narrowTwice(Doubles values) {
        const __m128 narrow = _mm256_cvtpd_ps(values);
        // Four doubles fill half a float vector; the same four values go into both halves.
        return _mm256_set_m128(narrow, narrow);
    }
};

} // namespace

// Initialized at compile time, so it is ready before any dynamic initializer runs.
constinit const Kernels avx2Kernels{writeOutputs<Avx2>, sumMagnitudes<Avx2>};

} // namespace halvorn::sliding_q
