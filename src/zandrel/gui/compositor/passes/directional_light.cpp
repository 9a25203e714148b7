#include "zandrel/gui/compositor/lighting_tile.h"
#include "zandrel/gui/compositor/pbr_passes.h"

namespace zandrel {

void PassDirectionalLight::renderTile(int, IntRect, const CompositorInputs& inputs) {
    // How far a surface has to face the light before it gets any, and how roughness lowers that.
    constexpr float smoothOnset = 0.24f;
    constexpr float roughWrap = 0.5f;

    const Float4x3 towardsLight = splat(direction);
    const Float4x3 lightColor = splat(color);

    inputs.scratch->forEachRun([&](PixelRun& run, int, int) {
        const Float4 facing = dot(run.normal, towardsLight) * 0.5f + 0.5f;
        const Float4 onset = smoothOnset - roughWrap * run.roughness();
        run.light += run.baseColor * lightColor * ((facing - onset) / (1.0f - onset));
    });
}

} // namespace zandrel
