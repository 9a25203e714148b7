/*
 * Fits a plane to the three by three heights around each pixel and stores its normal and curvature
 * in the run, where the later lights read them. Pixels on the tile's edge need heights from one
 * pixel outside it.
 */
#include "zandrel/gui/compositor/lighting_tile.h"
#include "zandrel/gui/compositor/pbr_passes.h"

namespace zandrel {
namespace {

/// The heights of a pixel and of its neighbours to the left and right.
struct HeightRow {
    Float4 left;
    Float4 middle;
    Float4 right;

    HeightRow operator*(float factor) const { return {left * factor, middle * factor, right * factor}; }

    Float4 sum() const { return left + middle + right; }
    // Zero on an even slope, negative on a ridge and positive in a groove.
    Float4 bend() const { return left - 2.0f * middle + right; }
};

/// The normal of the plane that fits the nine heights best, under a bell-shaped weighting.
Float4x3 fitNormal(const HeightRow& above, const HeightRow& centre, const HeightRow& below) {
    constexpr float cornerWeight = 0.03660695f;
    constexpr float sideWeight = 0.11811553f;
    // Equals four corner weights plus two side weights, which is what a slope of 1 gives as its
    // rise. So a scaled height that climbs by 1 per pixel tilts the normal by 45 degrees.
    constexpr float flatness = 0.38265884f;

    const Float4 riseRight = cornerWeight * (above.right - above.left + below.right - below.left) +
                             sideWeight * (centre.right - centre.left);
    const Float4 riseDown = cornerWeight * (below.left - above.left + below.right - above.right) +
                            sideWeight * (below.middle - above.middle);
    // Rows count downwards but the normal's y points up, so only the rise to the right changes
    // sign.
    return normalised({-riseRight, riseDown, splat(flatness)});
}

// The squares make bumps and dents count alike, and an even slope gives 0. A lone pixel 256 above
// flat ground gives -2 both across and down, and so 8.
Float4 measureCurvature(const HeightRow& above, const HeightRow& centre, const HeightRow& below) {
    constexpr float scale = 1.0f / 256.0f;

    const Float4 across = (above.bend() + centre.bend() + below.bend()) * scale;
    const Float4 down = (above.sum() - 2.0f * centre.sum() + below.sum()) * scale;
    return across * across + down * down;
}

} // namespace

void PassComputeNormal::renderTile(int, IntRect, const CompositorInputs& inputs) {
    constexpr float heightScale = 1.0f / 4655.0f;

    LightingTile& scratch = *inputs.scratch;
    const HeightWindow& heights = scratch.heights();
    const auto rowAt = [&](int x, int y) {
        return HeightRow{heights.at(x - 1, y), heights.at(x, y), heights.at(x + 1, y)};
    };

    scratch.forEachRun([&](PixelRun& run, int x, int y) {
        const HeightRow above = rowAt(x, y - 1);
        const HeightRow centre = rowAt(x, y);
        const HeightRow below = rowAt(x, y + 1);
        run.normal = fitNormal(above * heightScale, centre * heightScale, below * heightScale);
        // Takes the heights unscaled, since measureCurvature has a scale of its own.
        run.curvature = measureCurvature(above, centre, below);
    });
}

} // namespace zandrel
