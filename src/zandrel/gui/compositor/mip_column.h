/// Samples a coarse mipmap level under a column of four pixels, from top to bottom.
///
/// All rows of the column share their horizontal taps, and level n reaches a new row of texels only
/// every 2^n pixels. Texels are therefore fetched and filtered across only then; in between, a
/// sample costs one polynomial. Taps outside the level repeat its edge.
#pragma once

#include "zandrel/graphics/mipmap.h"
#include "zandrel/gui/compositor/lanes.h"

#include <algorithm>
#include <array>

namespace zandrel {

/// The straight line between two samples.
template <typename Value>
struct LinearCurve {
    static constexpr int taps = 2;

    LinearCurve() = default;
    explicit LinearCurve(const std::array<Value, taps>& p) : start{p[0]}, slope{p[1] - p[0]} {}

    Value at(Float4 t) const { return start + slope * t; }

    Value start;
    Value slope;
};

/// The Catmull-Rom cubic between the middle two of four samples.
template <typename Value>
struct CubicCurve {
    static constexpr int taps = 4;

    CubicCurve() = default;
    explicit CubicCurve(const std::array<Value, taps>& p)
        : c0{p[1]}, c1{(p[2] - p[0]) * 0.5f}, c2{p[0] - p[1] * 2.5f + p[2] * 2.0f - p[3] * 0.5f},
          c3{(p[1] - p[2]) * 1.5f + (p[3] - p[0]) * 0.5f} {}

    Value at(Float4 t) const { return c0 + (c1 + (c2 + c3 * t) * t) * t; }

    Value c0;
    Value c1;
    Value c2;
    Value c3;
};

inline Float4 fetchTexels(const ColorL16* row, const std::array<int, laneCount>& columns) {
    return toFloat(gather<Int4>([&](int lane) { return int{row[columns[lane]].l}; }));
}

inline Float4x3 fetchTexels(const ColorRgba8* row, const std::array<int, laneCount>& columns) {
    return unpackRgb(gather<Int4>([&](int lane) { return std::bit_cast<int>(row[columns[lane]]); }));
}

template <typename Pixel, template <typename> typename Curve>
class MipColumn {
public:
    using Value = decltype(fetchTexels(static_cast<const Pixel*>(nullptr), {}));

    /// Starts at the four pixels from (`x`, `y`) of level 0. A level that the mipmap lacks is
    /// replaced by its last one.
    MipColumn(const Mipmap<Pixel>& mipmap, int level, int x, int y) {
        level = mipmap.clampLevel(level);
        texels = mipmap.level(level).view();
        step = 1.0f / static_cast<float>(1 << level);

        for (int lane = 0; lane < laneCount; ++lane) {
            const Position position = locate(x + lane);
            across[lane] = position.fraction;
            for (int column = position.firstTap; auto& tap : columns)
                tap[lane] = std::clamp(column++, 0, texels.width - 1);
        }

        const Position position = locate(y);
        down = position.fraction;
        nextRow = position.firstTap;
        std::generate(rows.begin(), rows.end(), [this] { return filterNextRow(); });
        curve = Curve<Value>{rows};
    }

    /// The sample at the centres of the current four pixels. Moves one pixel down.
    Value next() {
        if (down >= 1.0f) {
            down -= 1.0f;
            std::shift_left(rows.begin(), rows.end(), 1);
            rows.back() = filterNextRow();
            curve = Curve<Value>{rows};
        }
        const Value sample = curve.at(splat(down));
        down += step; // A power of two, so nothing drifts.
        return sample;
    }

private:
    static constexpr int taps = Curve<Value>::taps;

    struct Position {
        int firstTap;
        float fraction;
    };

    /// Where the centre of a level-0 row or column falls among the texels.
    Position locate(int pixel) const {
        // One texel too far, so that truncating rounds down.
        const float shifted = (static_cast<float>(pixel) + 0.5f) * step + 0.5f;
        const int whole = static_cast<int>(shifted);
        return {.firstTap = whole - taps / 2, .fraction = shifted - static_cast<float>(whole)};
    }

    Value filterNextRow() {
        const Pixel* row = texels.row(std::clamp(nextRow++, 0, texels.height - 1));
        std::array<Value, taps> samples;
        for (int tap = 0; tap < taps; ++tap)
            samples[tap] = fetchTexels(row, columns[tap]);
        return Curve<Value>{samples}.at(across);
    }

    ImageView<const Pixel> texels;
    std::array<std::array<int, laneCount>, taps> columns;
    std::array<Value, taps> rows; ///< Already filtered across.
    Curve<Value> curve;           ///< Through `rows`.
    Float4 across;
    float down;
    float step; ///< Texels per pixel.
    int nextRow;
};

} // namespace zandrel
