#include "zandrel/gui/compositor/glow_dither.h"
#include "zandrel/gui/compositor/lighting_tile.h"
#include "zandrel/gui/compositor/mip_column.h"
#include "zandrel/gui/compositor/pbr_passes.h"

namespace zandrel {
namespace {

/// The light that one step of a level's bytes adds.
constexpr float glowGain = 0.00134f;

/// Factors around 1 that break up the bands which the widest glow would show.
Float4 ditherAt(int x, int y) {
    constexpr float middle = 127.5f;
    constexpr float depth = 0.003f;

    const auto noise = gather<Int4>([&](int lane) { return int{glowDither(x + lane, y)}; });
    return (toFloat(noise) - middle) * depth + 1.0f;
}

} // namespace

void PassEmissiveContribution::renderTile(int, IntRect tile, const CompositorInputs& inputs) {
    LightingTile& scratch = *inputs.scratch;
    for (int x = tile.x1; x < tile.x2; x += laneCount) {
        // The widest glows are cubic: straight lines between their texels would show as creases.
        using Narrow = MipColumn<ColorRgba8, LinearCurve>;
        using Wide = MipColumn<ColorRgba8, CubicCurve>;
        Narrow level1{inputs.diffuse, 1, x, tile.y1};
        Narrow level2{inputs.diffuse, 2, x, tile.y1};
        Narrow level3{inputs.diffuse, 3, x, tile.y1};
        Wide level4{inputs.diffuse, 4, x, tile.y1};
        Wide level5{inputs.diffuse, 5, x, tile.y1};

        for (int y = tile.y1; y < tile.y2; ++y) {
            const Float4x3 glow = level1.next() + level2.next() + level3.next() +
                                  atLeast(level4.next(), 0.0f) +
                                  atLeast(level5.next(), 0.0f) * ditherAt(x, y);
            scratch.runAt(x, y).light += glow * glowGain;
        }
    }
}

} // namespace zandrel
