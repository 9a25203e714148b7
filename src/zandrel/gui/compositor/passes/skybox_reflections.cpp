#include "zandrel/gui/compositor/lighting_tile.h"
#include "zandrel/gui/compositor/pbr_passes.h"
#include "zandrel/gui/compositor/sky_map.h"

#include <utility>

namespace zandrel {
namespace {

/// The level that the roughest flat surface mirrors.
constexpr float roughLevel = 6.0f;

/// The share of the sky that a pixel mirrors, per unit of curvature.
constexpr float curvatureSpread = 1e-5f;

} // namespace

PassSkyboxReflections::PassSkyboxReflections() = default;
PassSkyboxReflections::~PassSkyboxReflections() = default;

void PassSkyboxReflections::setSkybox(OwnedImage<ColorRgba8> image) {
    skybox = image.view().isEmpty() ? nullptr : heapNew<SkyMap>(std::move(image));
}

void PassSkyboxReflections::renderTile(int, IntRect, const CompositorInputs& inputs) {
    if (skybox == nullptr)
        return;
    const SkyMap& sky = *skybox;
    LightingTile& scratch = *inputs.scratch;
    const float texelsPerCurvature = curvatureSpread * sky.width() * sky.height();
    const float gain = amount * byteToUnit;

    const auto aim = [&](const PixelRun& run, int x, int y) {
        const Float4x3 view = scratch.towardsViewer(x, y);
        const Float4x3 mirrored = view - run.normal * (2.0f * dot(view, run.normal));
        const Float4 skyX = (0.5f - 0.5f * mirrored.x) * (sky.width() - 1.0f) + 0.5f;
        const Float4 skyY = (0.5f + 0.5f * mirrored.y) * (sky.height() - 1.0f) + 0.5f;
        // Each level's texels cover four times the area of those before.
        const Float4 spreadLevels = 0.5f * coarseLog2(1.0f + texelsPerCurvature * run.curvature);
        return sky.locate(skyX, skyY, roughLevel * run.roughness() + spreadLevels);
    };
    scratch.forEachRun(aim, [&](PixelRun& run, const SkyMap::Spot& spot) {
        run.light += run.baseColor * sky.sample(spot) * (run.reflectivity() * gain);
    });
}

} // namespace zandrel
