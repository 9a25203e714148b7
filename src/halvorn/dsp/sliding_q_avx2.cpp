// Compiled with AVX2 and FMA; the compiler fuses the products and sums of the shared loops.
#include "halvorn/dsp/sliding_q_loops.h"

#include <immintrin.h>

namespace halvorn::sliding_q {
namespace {

struct Avx2 {
    using Doubles = __m256d;
    using Floats = __m256;
    static constexpr std::size_t doubleLanes = 4;

    /// Reads each lane from an array of its own.
    struct Gather {
        explicit Gather(const double* const* arrays)
            : a(arrays[0]), b(arrays[1]), c(arrays[2]), d(arrays[3]) {}
        Doubles operator[](std::size_t index) const {
            return Doubles{a[index], b[index], c[index], d[index]};
        }
        const double *a, *b, *c, *d;
    };

    static Doubles load(const double* from) { return _mm256_loadu_pd(from); }
    static Floats load(const float* from) { return _mm256_loadu_ps(from); }
    static void store(double* to, Doubles values) { _mm256_storeu_pd(to, values); }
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
