/// From coefficients to samples: the integer inverse DCT, and chroma doubled in the DCT domain.
///
/// Both are exact for whatever 8-bit samples can give rise to. Far beyond that, where values leave
/// 16 bits, they wrap or saturate: the samples are then of no use, but defined.
#pragma once

#include "mosaro/codecs/jpeg/headers.h"

namespace mosaro::jpeg {

/// For each place in zigzag order, the place in row-major order.
inline constexpr auto zigzag = [] {
    std::array<std::uint8_t, blockSize> order{};
    int k = 0;
    for (int diagonal = 0; diagonal < 2 * blockSide - 1; ++diagonal) {
        for (int i = 0; i <= diagonal; ++i) {
            const int row = diagonal % 2 == 1 ? i : diagonal - i;
            const int column = diagonal - row;
            if (row < blockSide && column < blockSide) {
                order[k++] = static_cast<std::uint8_t>(row * blockSide + column);
            }
        }
    }
    return order;
}();

struct Block {
    alignas(16) std::array<std::int16_t, blockSize> coefficients{}; ///< Row-major.
    int count = 1; ///< Only this many, in zigzag order, can be nonzero.

    /// `value` is in two's complement.
    void dequantise(int zigzagIndex, std::uint32_t value, const QuantisationTable& table) {
        coefficients[zigzag[zigzagIndex]] = static_cast<std::int16_t>(value * table[zigzagIndex]);
    }
};

/// Writes 8 x 8 samples.
void inverseDct(const Block& block, std::uint8_t* samples, std::ptrdiff_t pitch);

/// Writes the 16 x 16 samples that the block stands for at twice its resolution.
void expandChroma(const Block& block, std::uint8_t* samples, std::ptrdiff_t pitch);

} // namespace mosaro::jpeg
