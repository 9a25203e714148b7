#include "zandrel/gui/compositor/lane_powers.h"
#include "zandrel/gui/compositor/lighting_tile.h"
#include "zandrel/gui/compositor/pbr_passes.h"

#include <cmath>

namespace zandrel {
namespace {

/// The exponent of the roughest surface, and the natural logarithm of how many times larger that of
/// the smoothest is.
constexpr float roughExponent = 0.8f * 2.8f;
constexpr float exponentRange = 5.5f;

/// Keeps the logarithm of the alignment finite.
constexpr float leastAlignment = 0.001f;

/// A highlight narrower than a pixel would sparkle, so curvature widens it.
constexpr float curvatureWidening = 4e-5f;

constexpr float highlightGain = 10.0f;

/// A highlight is as bright as `peak` times `alignment` to the power of `exponent`.
struct Highlight {
    Float4 peak;
    Float4 alignment;
    Float4 exponent;
};

} // namespace

PassSpecularLight::PassSpecularLight() {
    for (std::size_t roughness = 0; roughness < exponentTable.size(); ++roughness) {
        const float smoothness = 1.0f - static_cast<float>(roughness) / 255.0f;
        exponentTable[roughness] = std::exp(smoothness * exponentRange) * roughExponent;
    }
}

void PassSpecularLight::renderTile(int, IntRect, const CompositorInputs& inputs) {
    LightingTile& scratch = *inputs.scratch;
    const Float4x3 towardsLight = splat(direction);
    const Float4x3 lightColor = splat(color);

    const auto shape = [&](const PixelRun& run, int x, int y) {
        const auto flatExponent = gather<Float4>(
            [&](int lane) { return exponentTable[static_cast<std::uint8_t>(run.material[lane])]; });
        const Float4 exponent = flatExponent / (1.0f + curvatureWidening * flatExponent * run.curvature);
        // The widened highlight carries no more light than the narrow one.
        const Float4 dimming = (exponent + 1.0f) / (flatExponent + 1.0f);
        const Float4 gloss = highlightGain * (1.0f - run.roughness()) * (1.0f - 0.5f * run.reflectivity()) *
                             run.specularAmount();
        const Float4x3 halfway = normalised(scratch.towardsViewer(x, y) + towardsLight);
        return Highlight{.peak = gloss * dimming,
                         .alignment = atLeast(dot(run.normal, halfway), leastAlignment),
                         .exponent = exponent};
    };
    scratch.forEachRun(shape, [&](PixelRun& run, const Highlight& highlight) {
        run.light +=
            run.baseColor * lightColor * (highlight.peak * power(highlight.alignment, highlight.exponent));
    });
}

} // namespace zandrel
