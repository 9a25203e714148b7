#include "mosaro/codecs/jpeg/transform.h"

#include <algorithm>
#include <emmintrin.h>

namespace mosaro::jpeg {
namespace {

/// The weights of four inputs (columns) in four outputs (rows).
using Matrix = std::array<std::array<std::int16_t, 4>, 4>;

// The 13-bit Loeffler-Ligtenberg-Moschytz transform, multiplied out. It rounds nowhere inside a
// pass, so the sums are the same to the last bit. Output n is even + odd, output 7 - n even - odd.
constexpr Matrix evenWeights{{{8192, 10703, 8192, 4433},
                              {8192, 4433, -8192, -10704},
                              {8192, -4433, -8192, 10704},
                              {8192, -10703, 8192, -4433}}};
constexpr Matrix oddWeights{{{11363, 9633, 6437, 2260},
                             {9633, -2259, -11362, -6436},
                             {6437, -11362, 2261, 9633},
                             {2260, -6436, 9633, -11363}}};
constexpr int rowShift = 11;
constexpr int columnShift = 18;

// The spectrum of the first half of eight samples is E + F, that of the second half E - F, where
// E = (x0, e1, x4, e3) and F = (f0, x2, f2, x6). These 10-bit weights give e1, e3, f0 and f2 from
// the odd coefficients.
constexpr Matrix halvingWeights{
    {{426, 810, -360, 284}, {23, -99, 502, 887}, {928, -325, 218, -184}, {-75, 526, 787, -383}}};
constexpr int halvingShift = 10;

/// So many coefficients in zigzag order lie within the top-left 4 x 4.
constexpr int lowFrequencyCount = 10;

/// Eight 16-bit values.
using Row = __m128i;

/// Eight 32-bit values.
struct WideRow {
    __m128i low;
    __m128i high;

    WideRow operator+(WideRow other) const {
        return {_mm_add_epi32(low, other.low), _mm_add_epi32(high, other.high)};
    }

    WideRow operator-(WideRow other) const {
        return {_mm_sub_epi32(low, other.low), _mm_sub_epi32(high, other.high)};
    }

    Row narrow(int shift) const {
        return _mm_packs_epi32(_mm_srai_epi32(low, shift), _mm_srai_epi32(high, shift));
    }
};

WideRow splat(int value) {
    return {_mm_set1_epi32(value), _mm_set1_epi32(value)};
}

/// first * a + second * b, lane by lane.
WideRow weigh(Row first, std::int16_t a, Row second, std::int16_t b) {
    const __m128i weights = _mm_setr_epi16(a, b, a, b, a, b, a, b);
    return {_mm_madd_epi16(_mm_unpacklo_epi16(first, second), weights),
            _mm_madd_epi16(_mm_unpackhi_epi16(first, second), weights)};
}

/// One output, down all columns at once, from every other row. Rows from `size` on are zero.
template <int size>
WideRow weighRows(const Row* rows, const std::array<std::int16_t, 4>& weights) {
    const WideRow sum = weigh(rows[0], weights[0], rows[2], weights[1]);
    if constexpr (size == blockSide) {
        return sum + weigh(rows[4], weights[2], rows[6], weights[3]);
    }
    return sum;
}

/// Reorders a row to x0 x2, x1 x3, x4 x6, x5 x7.
Row pairUp(Row row) {
    constexpr int swapMiddle = _MM_SHUFFLE(3, 1, 2, 0);
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(row, swapMiddle), swapMiddle);
}

/// Four outputs, along one paired-up row, from its even (0) or odd (1) values.
template <int size, int parity>
__m128i weighAlong(Row pairs, const Matrix& m) {
    const auto columns = [&m](int c) {
        return _mm_setr_epi16(m[0][c], m[0][c + 1], m[1][c], m[1][c + 1], m[2][c], m[2][c + 1], m[3][c],
                              m[3][c + 1]);
    };
    constexpr int everyLane = _MM_SHUFFLE(1, 1, 1, 1);
    const __m128i sum = _mm_madd_epi16(_mm_shuffle_epi32(pairs, parity * everyLane), columns(0));
    if constexpr (size == blockSide) {
        return _mm_add_epi32(sum,
                             _mm_madd_epi16(_mm_shuffle_epi32(pairs, (parity + 2) * everyLane), columns(2)));
    }
    return sum;
}

template <int size>
Row transformRow(Row row) {
    const Row pairs = pairUp(row);
    const __m128i even =
        _mm_add_epi32(weighAlong<size, 0>(pairs, evenWeights), _mm_set1_epi32(1 << (rowShift - 1)));
    const __m128i odd = weighAlong<size, 1>(pairs, oddWeights);
    return WideRow{_mm_add_epi32(even, odd),
                   _mm_shuffle_epi32(_mm_sub_epi32(even, odd), _MM_SHUFFLE(0, 1, 2, 3))}
        .narrow(rowShift);
}

/// The inverse DCT of a block that is zero outside its top-left `size` x `size`.
template <int size>
void transformBlock(const Row* coefficients, std::uint8_t* samples, std::ptrdiff_t pitch) {
    Row rows[size];
    for (int y = 0; y < size; ++y) {
        rows[y] = transformRow<size>(coefficients[y]);
    }
    const WideRow bias = splat((128 << columnShift) + (1 << (columnShift - 1)));
    for (int y = 0; y < blockSide / 2; ++y) {
        const WideRow even = weighRows<size>(rows, evenWeights[y]) + bias;
        const WideRow odd = weighRows<size>(rows + 1, oddWeights[y]);
        const __m128i bytes =
            _mm_packus_epi16((even + odd).narrow(columnShift), (even - odd).narrow(columnShift));
        _mm_storeu_si64(samples + y * pitch, bytes);
        _mm_storeu_si64(samples + (blockSide - 1 - y) * pitch, _mm_unpackhi_epi64(bytes, bytes));
    }
}

template <int side>
void fillFlat(int dc, std::uint8_t* samples, std::ptrdiff_t pitch) {
    const auto sample = static_cast<std::uint8_t>(std::clamp(((dc + 4) >> 3) + 128, 0, 255));
    for (int y = 0; y < side; ++y) {
        std::fill_n(samples + y * pitch, side, sample);
    }
}

/// E in the low half and F in the high half.
Row halveRow(Row row) {
    const Row pairs = pairUp(row);
    const __m128i sums = weighAlong<blockSide, 1>(pairs, halvingWeights);
    const Row computed = (WideRow{sums, sums} + splat(1 << (halvingShift - 1))).narrow(halvingShift);
    const Row kept = pairUp(_mm_shuffle_epi32(pairs, _MM_SHUFFLE(2, 0, 2, 0))); // x0 x4 x2 x6, twice
    const Row e = _mm_unpacklo_epi16(kept, computed);
    const Row f = _mm_unpackhi_epi16(computed, kept);
    return _mm_castpd_si128(_mm_move_sd(_mm_castsi128_pd(f), _mm_castsi128_pd(e)));
}

const Row* rowsOf(const Block& block) {
    return reinterpret_cast<const Row*>(block.coefficients.data());
}

} // namespace

void inverseDct(const Block& block, std::uint8_t* samples, std::ptrdiff_t pitch) {
    if (block.count <= 1) {
        fillFlat<blockSide>(block.coefficients[0], samples, pitch);
    } else if (block.count <= lowFrequencyCount) {
        transformBlock<4>(rowsOf(block), samples, pitch);
    } else {
        transformBlock<blockSide>(rowsOf(block), samples, pitch);
    }
}

void expandChroma(const Block& block, std::uint8_t* samples, std::ptrdiff_t pitch) {
    if (block.count <= 1) {
        fillFlat<2 * blockSide>(block.coefficients[0], samples, pitch);
        return;
    }
    Row rows[blockSide];
    std::transform(rowsOf(block), rowsOf(block) + blockSide, rows, halveRow);
    const auto computed = [&rows](int n) {
        return (weighRows<blockSide>(rows + 1, halvingWeights[n]) + splat(1 << (halvingShift - 1)))
            .narrow(halvingShift);
    };
    const Row e[]{rows[0], computed(0), rows[4], computed(1)};
    const Row f[]{computed(2), rows[2], computed(3), rows[6]};

    for (const bool isBottom : {false, true}) {
        Row left[4];
        Row right[4];
        for (int y = 0; y < 4; ++y) {
            const Row half = isBottom ? _mm_sub_epi16(e[y], f[y]) : _mm_add_epi16(e[y], f[y]);
            const Row horizontalF = _mm_unpackhi_epi64(half, half);
            left[y] = _mm_add_epi16(half, horizontalF);
            right[y] = _mm_sub_epi16(half, horizontalF);
        }
        std::uint8_t* const top = isBottom ? samples + blockSide * pitch : samples;
        transformBlock<4>(left, top, pitch);
        transformBlock<4>(right, top + blockSide, pitch);
    }
}

} // namespace mosaro::jpeg
