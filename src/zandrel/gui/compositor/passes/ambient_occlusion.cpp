/*
 * Adds ambient light to the tile's runs, dimmed where a pixel lies lower than the blurred heights
 * around it. It goes down the tile in strips one run wide, with four mip columns that advance in
 * step with the rows.
 */
#include "zandrel/gui/compositor/lighting_tile.h"
#include "zandrel/gui/compositor/mip_column.h"
#include "zandrel/gui/compositor/pbr_passes.h"

namespace zandrel {

void PassAmbientOcclusion::renderTile(int, IntRect tile, const CompositorInputs& inputs) {
    // No ambient light reaches a pixel this far below its surroundings.
    constexpr float darkDepth = 23040.0f;

    LightingTile& scratch = *inputs.scratch;
    for (int x = tile.x1; x < tile.x2; x += laneCount) {
        using Blurred = MipColumn<ColorL16, LinearCurve>;
        Blurred level1{inputs.depth, 1, x, tile.y1};
        Blurred level2{inputs.depth, 2, x, tile.y1};
        Blurred level3{inputs.depth, 3, x, tile.y1};
        Blurred level4{inputs.depth, 4, x, tile.y1};

        for (int y = tile.y1; y < tile.y2; ++y) {
            // Each next() moves its column down one row, so every row has to take exactly one from
            // each level.
            const Float4 surroundings =
                (level1.next() + level2.next() + level3.next() + level4.next()) * 0.25f;
            const Float4 sunken = surroundings - scratch.heights().at(x, y);
            // A pixel 5760 below its surroundings gets 1 - 5760 / 23040 = 0.75 of the light. The
            // clamp keeps a raised pixel from getting more than full light.
            const Float4 exposure = clamped(1.0f - sunken * (1.0f / darkDepth), 0.0f, 1.0f);

            PixelRun& run = scratch.runAt(x, y);
            run.light += run.baseColor * (exposure * amount);
        }
    }
}

} // namespace zandrel
