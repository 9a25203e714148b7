#include "zandrel/gui/compositor/lighting_tile.h"
#include "zandrel/gui/compositor/pbr_passes.h"

namespace zandrel {
namespace {

/// How much an obstacle counts at each distance from 1 on: the powers of 0.78.
constexpr std::array<float, HeightWindow::reach> falloff{
    0.78f,        0.6084f,      0.474552f,    0.37015057f,  0.288717449f,
    0.225199595f, 0.175655693f, 0.137011439f, 0.106868923f, 0.083357759f};

/// The strength of the light from the left, against 1 for that from the right.
constexpr float leftStrength = 0.7f;

/// One over the sum of all obstacles' weights, on both sides.
constexpr float inverseTotalWeight = 0.181000292f;

/// An obstacle that rises this far above the ray blocks it completely.
constexpr float blockingHeight = 15360.0f;

/// From 0 in the open to 1 in full shadow. The two rays climb by one unit of height per pixel.
Float4 shadowAt(const HeightWindow& heights, int x, int y) {
    Float4 ray = heights.at(x, y);
    Float4 blocked{};
    for (int distance = 1; const float weight : falloff) {
        ray += 1.0f;
        const auto obstacle = [&](int column) {
            return clamped(heights.at(column, y - distance) - ray, 0.0f, blockingHeight);
        };
        blocked += weight * (obstacle(x + distance) + leftStrength * obstacle(x - distance));
        ++distance;
    }
    return blocked * (inverseTotalWeight / blockingHeight);
}

} // namespace

void PassObliqueShadowLight::renderTile(int, IntRect, const CompositorInputs& inputs) {
    LightingTile& scratch = *inputs.scratch;
    const Float4x3 lightColor = splat(color);

    scratch.forEachRun([&](PixelRun& run, int x, int y) {
        run.light += run.baseColor * lightColor * (1.0f - shadowAt(scratch.heights(), x, y));
    });
}

} // namespace zandrel
