/// How much of each pixel of one row a path covers, as the rasteriser hands it to a span filler.
///
/// The row holds differences: their running sum is each pixel's signed winding area. Only groups of four
/// pixels that were touched hold anything, so between them the area is constant.
#pragma once

#include "zandrel/core/grow_array.h"
#include "zandrel/graphics/pixel_vector.h"

#include <bit>
#include <cstdint>
#include <utility>

namespace zandrel {

/// The area of a pixel that is wound once.
constexpr int fullCoverage = 32768;

class CoverageRow {
public:
    /// Makes room for columns 0 to `width` + 1. Allocates only for a row wider than any before.
    void prepare(int width) {
        const auto groupCount = static_cast<std::size_t>(width + 1) / groupSize + 1;
        deltas.resize(groupCount * groupSize);
        touchedMask.resize((groupCount + groupsPerWord - 1) / groupsPerWord);
    }

    /// Adds `area` to the pixel in `column` and to all that follow it.
    void add(int column, int area) {
        const auto index = static_cast<std::size_t>(column);
        deltas[index] += static_cast<std::uint32_t>(area);
        touchedMask[index / groupSize / groupsPerWord] |= std::uint64_t{1}
                                                          << (index / groupSize % groupsPerWord);
    }

    /// Walks the first `width` pixels from left to right and leaves the row empty. Calls `group(x, areas)`
    /// with the four 32-bit areas of each touched group, and `run(x1, x2, area)` for the pixels between where
    /// it is not 0.
    template <typename Group, typename Run>
    void consume(int width, Group group, Run run) {
        std::uint32_t* const firstDelta = deltas.data();
        __m128i carried = _mm_setzero_si128();
        int x = 0;
        const auto runUpTo = [&](int end) {
            if (const int area = _mm_cvtsi128_si32(carried); area != 0 && x < end)
                run(x, end, area);
        };
        for (std::size_t word = 0; word < touchedMask.size(); ++word) {
            for (std::uint64_t bits = std::exchange(touchedMask[word], 0); bits != 0; bits &= bits - 1) {
                const int groupX =
                    (static_cast<int>(word * groupsPerWord) + std::countr_zero(bits)) * pixelsPerVector;
                const __m128i areas = _mm_add_epi32(carried, runningSums(loadVector(firstDelta + groupX)));
                storeVector(firstDelta + groupX, _mm_setzero_si128());
                runUpTo(std::min(groupX, width));
                if (groupX < width)
                    group(groupX, areas);
                carried = _mm_shuffle_epi32(areas, _MM_SHUFFLE(3, 3, 3, 3));
                x = groupX + pixelsPerVector;
            }
        }
        runUpTo(width);
    }

private:
    static constexpr std::size_t groupSize = pixelsPerVector;
    static constexpr std::size_t groupsPerWord = 64;

    static __m128i runningSums(__m128i values) {
        values = _mm_add_epi32(values, _mm_slli_si128(values, 4));
        return _mm_add_epi32(values, _mm_slli_si128(values, 8));
    }

    GrowArray<std::uint32_t> deltas; // Unsigned, so that the sum of very many edges wraps harmlessly.
    GrowArray<std::uint64_t> touchedMask;
};

} // namespace zandrel
