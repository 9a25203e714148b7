#include "zandrel/gui/compositor/lighting_tile.h"
#include "zandrel/gui/compositor/pbr_passes.h"

#include <cstring>

namespace zandrel {
namespace {

constexpr LightColor luminanceShares{0.212655f, 0.715158f, 0.072187f};

/// Just under 256, so that every byte stands for an equal stretch of light.
constexpr float unitToByte = 255.99f;

/// Writes four pixels, or as many as there is `room` for.
void storePixels(Int4 pixels, ColorRgba8* target, int room) {
    if (room >= laneCount)
        std::memcpy(target, &pixels, sizeof pixels);
    else
        std::memcpy(target, &pixels, room * sizeof *target);
}

} // namespace

void PassClampAndConvertTo8bit::renderTile(int, IntRect tile, const CompositorInputs& inputs) {
    const Float4x3 ceiling = splat({threshold, threshold, threshold});
    const Float4x3 spillShares = splat(luminanceShares) * (spill / 3.0f);

    inputs.scratch->forEachRun([&](const PixelRun& run, int x, int y) {
        const Float4 spilled = dot(atLeast(run.light - ceiling, 0.0f), spillShares);
        const Float4x3 color = run.light + Float4x3{spilled, spilled, spilled};
        storePixels(packOpaque(color * unitToByte), inputs.output.row(y) + x, tile.x2 - x);
    });
}

} // namespace zandrel
