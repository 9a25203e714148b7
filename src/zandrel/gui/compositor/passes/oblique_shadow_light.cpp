#include "zandrel/gui/compositor/lighting_tile.h"
#include "zandrel/gui/compositor/pbr_passes.h"

namespace zandrel {
namespace {

/// How much an obstacle counts against one a pixel nearer.
constexpr double falloff = 0.78;

/// The strength of the light from the left against that from the right.
constexpr double leftStrength = 0.7;

/// An obstacle that rises this far above a ray blocks it completely.
constexpr std::int16_t blockingHeight = 15360;

/// The weights of the two obstacles at each distance from 1 on: left and right in turn, for four pixels.
struct ObstacleWeights {
    constexpr ObstacleWeights() {
        double weight = 1 << 13; // As fine as leaves the weighted sum room in 32 bits.
        for (auto& words : byDistance) {
            const auto left = static_cast<std::int16_t>(weight * leftStrength);
            const auto right = static_cast<std::int16_t>(weight);
            words = {left, right, left, right, left, right, left, right};
            total += left + right;
            weight *= falloff;
        }
    }

    std::array<std::array<std::int16_t, 2 * laneCount>, HeightWindow::reach> byDistance{};
    int total = 0;
};

constexpr ObstacleWeights weights;

/// From 1 in the open to 0 in full shadow. Two rays leave each pixel diagonally upwards and climb by one unit
/// of height per pixel. They run side by side in 16-bit words, whose saturating arithmetic does the clamping.
Float4 openness(const HeightWindow& heights, int x, int y) {
    const auto heightsUnderRays = [&](int distance) {
        return _mm_unpacklo_epi16(heights.wordsAt(x - distance, y - distance),
                                  heights.wordsAt(x + distance, y - distance));
    };

    __m128i rays = heightsUnderRays(0);
    __m128i sum = _mm_setzero_si128();
    for (int distance = 1; const auto& weight : weights.byDistance) {
        rays = _mm_adds_epu16(rays, _mm_set1_epi16(1));
        const __m128i inTheWay = _mm_subs_epu16(heightsUnderRays(distance++), rays);
        const __m128i passing = _mm_subs_epu16(_mm_set1_epi16(blockingHeight), inTheWay);
        sum = _mm_add_epi32(sum, _mm_madd_epi16(passing, std::bit_cast<__m128i>(weight)));
    }
    return Float4{_mm_cvtepi32_ps(sum)} * (1.0f / (blockingHeight * weights.total));
}

} // namespace

void PassObliqueShadowLight::renderTile(int, IntRect, const CompositorInputs& inputs) {
    LightingTile& scratch = *inputs.scratch;
    const Float4x3 lightColor = splat(color);

    scratch.forEachRun([&](PixelRun& run, int x, int y) {
        run.light += run.baseColor * lightColor * openness(scratch.heights(), x, y);
    });
}

} // namespace zandrel
