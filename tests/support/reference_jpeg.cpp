/*
 * Turns JPEG coefficients into samples and samples into RGBA, in integer arithmetic throughout.
 * Both block functions apply a one-dimensional map to the rows and then to the columns. Chroma is
 * enlarged while still in coefficients: one block is split into four, and each goes through the
 * ordinary inverse transform to fill a quarter of the 16x16 result.
 */
#include "support/reference_jpeg.h"

#include <algorithm>

namespace support::reference {
namespace {

using Line = std::array<int, 8>;
using Square = std::array<Line, 8>;

std::uint8_t clampToByte(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

// One-dimensional inverse DCT with constants scaled by 8192. The a terms come from the even
// coefficients and the o terms from the odd ones; their sums and differences give mirrored
// outputs. The result keeps the scale, which the caller must shift away.
Line butterfly(const Line& i) {
    const int z = (i[2] + i[6]) * 4433;
    const int t2 = z - i[6] * 15137;
    const int t3 = z + i[2] * 6270;
    const int t0 = (i[0] + i[4]) << 13;
    const int t1 = (i[0] - i[4]) << 13;
    const int a0 = t0 + t3, a1 = t1 + t2, a2 = t1 - t2, a3 = t0 - t3;

    const int z5 = (i[7] + i[3] + i[5] + i[1]) * 9633;
    const int z1 = (i[7] + i[1]) * -7373;
    const int z2 = (i[5] + i[3]) * -20995;
    const int z3 = (i[7] + i[3]) * -16069 + z5;
    const int z4 = (i[5] + i[1]) * -3196 + z5;
    const int o0 = i[7] * 2446 + z1 + z3;
    const int o1 = i[5] * 16819 + z2 + z4;
    const int o2 = i[3] * 25172 + z2 + z3;
    const int o3 = i[1] * 12299 + z1 + z4;
    return {a0 + o3, a1 + o2, a2 + o1, a3 + o0, a3 - o0, a2 - o1, a1 - o2, a0 - o3};
}

/// E in the first four places, F in the last four.
Line halve(const Line& x) {
    // Weights are in 1/1024, and 512 rounds to nearest. A lone x[1] of 100 gives 42 in E and 91 in
    // F.
    const auto weigh = [&](int a, int b, int c, int d) {
        return (a * x[1] + b * x[3] + c * x[5] + d * x[7] + 512) >> 10;
    };
    return {x[0], weigh(426, 810, -360, 284), x[4], weigh(23, -99, 502, 887), weigh(928, -325, 218, -184),
            x[2], weigh(-75, 526, 787, -383), x[6]};
}

/// Maps each row, rounds off `shift` bits and transposes, so that two calls do rows, then columns.
Square pass(const Square& in, Line (*map)(const Line&), int shift) {
    Square out{};
    for (int y = 0; y < 8; ++y) {
        const Line line = map(in[y]);
        for (int x = 0; x < 8; ++x) {
            // A shift of 0 adds nothing, which suits `halve`, whose results are already rounded.
            out[x][y] = (line[x] + (1 << shift) / 2) >> shift;
        }
    }
    return out;
}

// Reads the block row by row, so coefficients must be in natural order, not zigzag.
Square squareOf(const DctBlock& block) {
    Square square{};
    for (int i = 0; i < 64; ++i) {
        square[i / 8][i % 8] = block[i];
    }
    return square;
}

} // namespace

// The shifts total 29: 13 bits of scale from each pass and 3 for the transform's factor of 8. A
// lone first coefficient of 80 becomes 320 after the rows and 10 after the columns, so each sample
// is 138.
std::array<std::uint8_t, 64> inverseDct(const DctBlock& coefficients) {
    const Square levels = pass(pass(squareOf(coefficients), butterfly, 11), butterfly, 18);
    std::array<std::uint8_t, 64> samples{};
    for (int i = 0; i < 64; ++i) {
        samples[i] = clampToByte(levels[i / 8][i % 8] + 128);
    }
    return samples;
}

// F parts change sign between opposite halves: q flips at the bottom, r on the right, and s on one
// of the two but not both. Only the 16 lowest coefficients of each quarter are filled; the rest
// stay zero.
std::array<std::uint8_t, 256> expandChroma(const DctBlock& coefficients) {
    const Square maps = pass(pass(squareOf(coefficients), halve, 0), halve, 0);
    std::array<std::uint8_t, 256> samples{};
    for (int quarter = 0; quarter < 4; ++quarter) {
        const int right = quarter % 2, bottom = quarter / 2;
        const int vertical = bottom ? -1 : 1, horizontal = right ? -1 : 1;
        DctBlock block{};
        for (int i = 0; i < 16; ++i) {
            const int y = i / 4, x = i % 4;
            const int p = maps[y][x], q = maps[y + 4][x], r = maps[y][x + 4], s = maps[y + 4][x + 4];
            block[y * 8 + x] = static_cast<std::int16_t>(p + vertical * q + horizontal * (r + vertical * s));
        }
        const auto part = inverseDct(block);
        for (int y = 0; y < 8; ++y) {
            // Rows are 16 samples wide, so the last quarter starts at 8 * 16 + 8 = 136.
            std::copy_n(&part[y * 8], 8, &samples[(bottom * 8 + y) * 16 + right * 8]);
        }
    }
    return samples;
}

// Factors are scaled by 65536, with 32768 added for rounding, and chroma is neutral at 128. For y
// = 100, cb = 128, cr = 228 the result is 240, 29, 100.
std::array<std::uint8_t, 4> rgbaOf(int y, int cb, int cr) {
    cb -= 128;
    cr -= 128;
    return {clampToByte(y + ((91881 * cr + 32768) >> 16)),
            clampToByte(y + ((-46802 * cr - 22554 * cb + 32768) >> 16)),
            clampToByte(y + ((116130 * cb + 32768) >> 16)), 255};
}

} // namespace support::reference
