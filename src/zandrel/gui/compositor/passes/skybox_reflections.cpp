#include "zandrel/gui/compositor/lighting_tile.h"
#include "zandrel/gui/compositor/pbr_passes.h"

#include <utility>

namespace zandrel {
namespace {

constexpr int maxSkyLevel = 12;

/// The level that the roughest flat surface mirrors.
constexpr float roughLevel = 6.0f;

/// The share of the sky that a pixel mirrors, per unit of curvature.
constexpr float curvatureSpread = 1e-5f;

constexpr int significandBits = 23;
constexpr int bitsOfOne = std::bit_cast<int>(1.0f);

/// The base-2 logarithm, exact at powers of two and straight in between.
Float4 coarseLog2(Float4 value) {
    return toFloat(std::bit_cast<Int4>(value) - bitsOfOne) * (1.0f / (1 << significandBits));
}

/// Two to the power of minus `level`.
Float4 levelScale(Int4 level) {
    return std::bit_cast<Float4>(bitsOfOne - (level << significandBits));
}

Float4x3 blend(const Float4x3& from, const Float4x3& to, Float4 fraction) {
    return from + (to - from) * fraction;
}

/// The two texels on either side of a position, along one axis of a level.
struct Straddle {
    Straddle(Float4 position, float fullSize, Float4 scale) {
        const Float4 last = toFloat(toInt(fullSize * scale) - 1);
        const Float4 texel = atMost(atLeast(position * scale - 0.5f, 0.0f), last);
        before = toInt(texel);
        after = toInt(atMost(texel + 1.0f, last));
        fraction = texel - toFloat(before);
    }

    Int4 before;
    Int4 after;
    Float4 fraction;
};

/// Samples a mipmap at four unrelated places, given in pixels of level 0, and levels.
class SkySampler {
public:
    explicit SkySampler(const Mipmap<ColorRgba8>& sky)
        : width{static_cast<float>(sky.level(0).width())}, height{static_cast<float>(sky.level(0).height())},
          lastLevel{splat(static_cast<float>(sky.levelCount() - 1))} {
        for (int level = 0; level < sky.levelCount(); ++level)
            levels[level] = sky.level(level).view();
    }

    /// `level` is not negative.
    Float4x3 trilinear(Float4 x, Float4 y, Float4 level) const {
        const Int4 sharper = toInt(atMost(level, lastLevel));
        const Int4 softer = toInt(atMost(level + 1.0f, lastLevel));
        return blend(bilinear(x, y, sharper), bilinear(x, y, softer), level - toFloat(sharper));
    }

    const float width;
    const float height;

private:
    Float4x3 bilinear(Float4 x, Float4 y, Int4 level) const {
        const Straddle column{x, width, levelScale(level)};
        const Straddle row{y, height, levelScale(level)};
        const auto fetch = [&](Int4 columns, Int4 rows) {
            return unpackRgb(gather<Int4>([&](int lane) {
                const auto& texels = levels[level[lane]];
                return std::bit_cast<int>(texels.row(rows[lane])[columns[lane]]);
            }));
        };
        const auto across = [&](Int4 rows) {
            return blend(fetch(column.before, rows), fetch(column.after, rows), column.fraction);
        };
        return blend(across(row.before), across(row.after), row.fraction);
    }

    const Float4 lastLevel;
    std::array<ImageView<const ColorRgba8>, maxSkyLevel + 1> levels{};
};

} // namespace

void PassSkyboxReflections::setSkybox(OwnedImage<ColorRgba8> image) {
    skybox.allocateLevels(maxSkyLevel, image.width(), image.height());
    if (skybox.levelCount() > 0) {
        skybox.level(0) = std::move(image);
        skybox.generateMipmaps(MipmapQuality::box);
    }
}

void PassSkyboxReflections::renderTile(int, IntRect, const CompositorInputs& inputs) {
    if (skybox.levelCount() == 0)
        return;
    LightingTile& scratch = *inputs.scratch;
    const SkySampler sky{skybox};
    const float texelsPerCurvature = curvatureSpread * sky.width * sky.height;
    const float gain = amount * byteToUnit;

    scratch.forEachRun([&](PixelRun& run, int x, int y) {
        const Float4x3 view = scratch.towardsViewer(x, y);
        const Float4x3 mirrored = view - run.normal * (2.0f * dot(view, run.normal));
        const Float4 skyX = (0.5f - 0.5f * mirrored.x) * (sky.width - 1.0f) + 0.5f;
        const Float4 skyY = (0.5f + 0.5f * mirrored.y) * (sky.height - 1.0f) + 0.5f;
        const Float4 level =
            roughLevel * run.roughness() + 0.5f * coarseLog2(1.0f + texelsPerCurvature * run.curvature);

        run.light += run.baseColor * sky.trilinear(skyX, skyY, level) * (run.reflectivity() * gain);
    });
}

} // namespace zandrel
