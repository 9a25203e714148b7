#include "zandrel/gui/compositor/lighting_tile.h"
#include "zandrel/gui/compositor/pbr_passes.h"

#include <xsimd/xsimd.hpp>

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

Float4 power(Float4 base, Float4 exponent) {
    using Batch = xsimd::batch<float, xsimd::sse2>;
    return xsimd::exp(Batch(exponent) * xsimd::log(Batch(base))).data;
}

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

    scratch.forEachRun([&](PixelRun& run, int x, int y) {
        const Float4x3 halfway = normalised(scratch.towardsViewer(x, y) + towardsLight);
        const Float4 alignment = atLeast(dot(run.normal, halfway), leastAlignment);

        const auto flatExponent = gather<Float4>(
            [&](int lane) { return exponentTable[static_cast<std::uint8_t>(run.material[lane])]; });
        const Float4 exponent = flatExponent / (1.0f + curvatureWidening * flatExponent * run.curvature);
        // The widened highlight carries no more light than the narrow one.
        const Float4 peak = (exponent + 1.0f) / (flatExponent + 1.0f);

        const Float4 gloss = highlightGain * (1.0f - run.roughness()) * (1.0f - 0.5f * run.reflectivity()) *
                             run.specularAmount();
        run.light += run.baseColor * lightColor * (gloss * peak * power(alignment, exponent));
    });
}

} // namespace zandrel
