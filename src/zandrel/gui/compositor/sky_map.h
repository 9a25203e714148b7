/// A sky picture and its mipmap, laid out to be sampled at four unrelated places and levels at once.
///
/// Each level has a spare column and row, so a sample's four texels always lie side by side in two pairs.
/// Any number of threads may sample at once.
#pragma once

#include "zandrel/graphics/mipmap.h"
#include "zandrel/gui/compositor/lane_powers.h"

namespace zandrel {

class SkyMap {
public:
    /// Where the samples of four pixels fall in one level each.
    struct LevelSpot {
        Int4 level;
        Int4 column; ///< Of the upper left texel.
        Int4 row;
        Float4 across; ///< From that texel towards the next, 0 to 1.
        Float4 down;
        Float4 weight;
    };

    /// The sharper and the softer of the two levels that a sample blends.
    using Spot = std::array<LevelSpot, 2>;

    /// `picture` is not empty.
    explicit SkyMap(OwnedImage<ColorRgba8> picture);

    float width() const { return fullWidth; }
    float height() const { return fullHeight; }

    /// `x` and `y` are in pixels of level 0. `level` is not negative and may lie between two levels.
    Spot locate(Float4 x, Float4 y, Float4 level) const {
        const Int4 sharper = toInt(atMost(level, splat(lastLevel)));
        const Int4 softer = toInt(atMost(level + 1.0f, splat(lastLevel)));
        const Float4 softness = level - toFloat(sharper);
        return {locateIn(sharper, x, y, 1.0f - softness), locateIn(softer, x, y, softness)};
    }

    /// From 0 to 255.
    Float4x3 sample(const Spot& spot) const { return sampleLevel(spot[0]) + sampleLevel(spot[1]); }

private:
    static constexpr int maxLevel = 12;

    LevelSpot locateIn(Int4 level, Float4 x, Float4 y, Float4 weight) const {
        const Float4 scale = twoToThe(-level);
        const auto inTexels = [&](Float4 position, float fullSize) {
            return atMost(atLeast(position * scale - 0.5f, 0.0f), toFloat(toInt(fullSize * scale) - 1));
        };
        const Float4 u = inTexels(x, fullWidth);
        const Float4 v = inTexels(y, fullHeight);
        return {level, toInt(u), toInt(v), u - toFloat(toInt(u)), v - toFloat(toInt(v)), weight};
    }

    Float4x3 sampleLevel(const LevelSpot& spot) const {
        const auto alongRow = [&](int below, Float4 weight) {
            const auto pair = [&](int lane) {
                return _mm_loadu_si64(
                    &levels[spot.level[lane]].view().at(spot.column[lane], spot.row[lane] + below));
            };
            const __m128i first = _mm_unpacklo_epi32(pair(0), pair(1));
            const __m128i second = _mm_unpacklo_epi32(pair(2), pair(3));
            const Float4x3 left = unpackRgb(std::bit_cast<Int4>(_mm_unpacklo_epi64(first, second)));
            const Float4x3 right = unpackRgb(std::bit_cast<Int4>(_mm_unpackhi_epi64(first, second)));
            const Float4 rightWeight = weight * spot.across;
            return left * (weight - rightWeight) + right * rightWeight;
        };
        const Float4 lowerWeight = spot.weight * spot.down;
        return alongRow(0, spot.weight - lowerWeight) + alongRow(1, lowerWeight);
    }

    std::array<OwnedImage<ColorRgba8>, maxLevel + 1> levels;
    float fullWidth;
    float fullHeight;
    float lastLevel;
};

} // namespace zandrel
