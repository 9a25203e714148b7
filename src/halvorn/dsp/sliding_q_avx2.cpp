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
        Gather(const double* signal, const std::size_t* delays)
            : a(signal - delays[0]), b(signal - delays[1]), c(signal - delays[2]), d(signal - delays[3]) {}
        Doubles operator[](std::size_t index) const {
            return Doubles{a[index], b[index], c[index], d[index]};
        }
        const double *a, *b, *c, *d;
    };

    static Doubles load(const double* from) { return _mm256_loadu_pd(from); }
    static Floats load(const float* from) { return _mm256_loadu_ps(from); }
    static void store(double* to, Doubles values) { _mm256_storeu_pd(to, values); }
    static Doubles plusProduct(Doubles a, Doubles b, Doubles c) { return _mm256_fmadd_pd(b, c, a); }
    static Doubles minusProduct(Doubles a, Doubles b, Doubles c) { return _mm256_fnmadd_pd(b, c, a); }
    static Floats sqrt(Floats values) { return _mm256_sqrt_ps(values); }

    static Floats narrow(Doubles low, Doubles high) {
        return _mm256_set_m128(_mm256_cvtpd_ps(high), _mm256_cvtpd_ps(low));
    }

    static float total(Floats values) {
        const __m128 halves = _mm256_castps256_ps128(values) + _mm256_extractf128_ps(values, 1);
        return (halves[0] + halves[2]) + (halves[1] + halves[3]);
    }
};

} // namespace

constinit const Kernels avx2Kernels{resonate<Avx2>, sumMagnitudes<Avx2>};

} // namespace halvorn::sliding_q
