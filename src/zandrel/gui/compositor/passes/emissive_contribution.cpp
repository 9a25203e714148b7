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

/// Whether any texel that the tile's samples of `level` can reach gives light. Most of an editor gives none.
bool glowsNear(IntRect tile, const Mipmap<ColorRgba8>& diffuse, int level) {
    constexpr int reach = 2;

    level = diffuse.clampLevel(level);
    const ImageView<const ColorRgba8> texels =
        diffuse.level(level).view().clip({(tile.x1 >> level) - reach, (tile.y1 >> level) - reach,
                                          (tile.x2 >> level) + reach + 1, (tile.y2 >> level) + reach + 1});
    std::uint32_t seen = 0;
    for (int y = 0; y < texels.height; ++y) {
        for (const ColorRgba8 texel : texels.rowSpan(y))
            seen |= std::bit_cast<std::uint32_t>(texel);
    }
    return std::bit_cast<ColorRgba8>(seen).withAlpha(0) != ColorRgba8{};
}

/// Adds one level's glow to the tile, times `gainAt(x, y)`. The cubic curve overshoots next to a sharp
/// edge, so a sample is held within the range of a texel.
template <template <typename> typename Curve>
void addGlow(IntRect tile, const CompositorInputs& inputs, int level, auto gainAt) {
    if (!glowsNear(tile, inputs.diffuse, level))
        return;
    for (int x = tile.x1; x < tile.x2; x += laneCount) {
        MipColumn<ColorRgba8, Curve> glow{inputs.diffuse, level, x, tile.y1};
        for (int y = tile.y1; y < tile.y2; ++y)
            inputs.scratch->runAt(x, y).light += clamped(glow.next(), 0.0f, 255.0f) * gainAt(x, y);
    }
}

} // namespace

void PassEmissiveContribution::renderTile(int, IntRect tile, const CompositorInputs& inputs) {
    const auto even = [](int, int) { return glowGain; };
    const auto dithered = [](int x, int y) { return glowGain * ditherAt(x, y); };

    for (const int level : {1, 2, 3})
        addGlow<LinearCurve>(tile, inputs, level, even);
    // Straight lines between texels this far apart would show as creases.
    addGlow<CubicCurve>(tile, inputs, 4, even);
    addGlow<CubicCurve>(tile, inputs, 5, dithered);
}

} // namespace zandrel
