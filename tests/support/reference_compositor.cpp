/*
 * Lights a scene pixel by pixel in plain scalar code. `composite` builds a `ScenePixel` for each
 * output pixel, which derives its normal, curvature and view direction from the depth map and
 * position. Its methods then give the separate kinds of light, which are weighted by the
 * compositor's settings, summed and multiplied by the diffuse colour. Glow from the blurred
 * diffuse levels is added last, and `toPixel` turns the sum into bytes. The scene's mipmaps must
 * be ready beforehand, and `setSkybox` is needed only if reflections are wanted.
 */
#include "support/reference_compositor.h"

#include "zandrel/gui/compositor/glow_dither.h"

#include <xmmintrin.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace support {

using namespace zandrel;

namespace {

using Triple = ReferenceCompositor::Triple;

Triple operator+(Triple a, Triple b) {
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}

Triple operator*(Triple a, Triple b) {
    return {a[0] * b[0], a[1] * b[1], a[2] * b[2]};
}

Triple operator*(Triple a, float b) {
    return {a[0] * b, a[1] * b, a[2] * b};
}

float dot(Triple a, Triple b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

/// A highlight raises the estimate's error to a power of up to 548, so the twin has to make the same error.
Triple normalised(Triple v) {
    return v * _mm_cvtss_f32(_mm_rsqrt_ss(_mm_set_ss(dot(v, v))));
}

float valueOf(ColorL16 pixel) {
    return pixel.l;
}

Triple valueOf(ColorRgba8 pixel) {
    return {static_cast<float>(pixel.r), static_cast<float>(pixel.g), static_cast<float>(pixel.b)};
}

template <typename Pixel>
auto texel(const Mipmap<Pixel>& map, int level, int x, int y) {
    const ImageView<const Pixel> image = map.level(level).view();
    // Coordinates beyond the edge repeat the border pixel, which lets the filters and
    // neighbourhood sums below run past the image.
    return valueOf(image.at(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1)));
}

template <typename Pixel>
auto bilinear(const Mipmap<Pixel>& map, int level, float x, float y) {
    // Small maps may lack the level asked for, so the coarsest one stands in. The map needs at
    // least one level.
    level = std::min(level, map.levelCount() - 1);
    // Positions are in level 0 pixels, with pixel centres at one half. At level 1, x = 5.5 becomes
    // 2.25, a quarter of the way from texel 2 to texel 3. The lower limit of 0 also makes the cast
    // below round down.
    const float sx = std::max(0.0f, x / (1 << level) - 0.5f);
    const float sy = std::max(0.0f, y / (1 << level) - 0.5f);
    const int i = static_cast<int>(sx);
    const int j = static_cast<int>(sy);
    const float fx = sx - i;
    const float fy = sy - j;
    return (texel(map, level, i, j) * (1 - fx) + texel(map, level, i + 1, j) * fx) * (1 - fy) +
           (texel(map, level, i, j + 1) * (1 - fx) + texel(map, level, i + 1, j + 1) * fx) * fy;
}

std::array<float, 4> catmullRomWeights(float t) {
    // The weights add up to 1. At t = 0 they are 0, 1, 0, 0, and at t = 0.5 they are -0.0625,
    // 0.5625, 0.5625, -0.0625.
    return {t * (-0.5f + t * (1 - 0.5f * t)), 1 + t * t * (-2.5f + 1.5f * t), t * (0.5f + t * (2 - 1.5f * t)),
            t * t * (-0.5f + 0.5f * t)};
}

Triple bicubic(const Mipmap<ColorRgba8>& map, int level, float x, float y) {
    level = std::min(level, map.levelCount() - 1);
    const float u = x / (1 << level) - 0.5f;
    const float v = y / (1 << level) - 0.5f;
    // Adding 1 before the cast and taking it off afterwards rounds down for values above -1 too.
    // At level 4, x = 0.5 gives u = -0.46875, hence i = -1 and a fraction of 0.53125.
    const int i = static_cast<int>(u + 1) - 1;
    const int j = static_cast<int>(v + 1) - 1;
    const std::array across = catmullRomWeights(u - i);
    const std::array down = catmullRomWeights(v - j);

    Triple sum{};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column)
            sum = sum + texel(map, level, i + column - 1, j + row - 1) * (across[column] * down[row]);
    }
    // The negative weights can overshoot next to hard edges, so the sum is brought back into byte
    // range.
    const auto inRange = [](float value) { return std::clamp(value, 0.0f, 255.0f); };
    return {inRange(sum[0]), inRange(sum[1]), inRange(sum[2])};
}

// Takes the exponent exactly and the mantissa as a straight line, so powers of two come out right
// and values between them slightly low: 6 gives 2.5 instead of 2.585. The value must be positive.
float coarseLog2(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    return static_cast<float>(bits >> 23) - 128 + std::bit_cast<float>((bits & 0x7fffff) | 0x3f800000);
}

/// One pixel of a scene and the kinds of light that reach it.
struct ScenePixel {
    const LitScene& scene;
    int x;
    int y;
    // Scaled to 0..1. This and the fields below are initialised in order of declaration from the
    // ones above, so the order matters.
    Triple material = texel(scene.material, 0, x, y) * (1 / 255.0f);
    Triple normal = fitNormal();
    float curvature = measureCurvature();
    // Points from the pixel towards a viewer in front of the centre: x runs from 0.5 at the left
    // to -0.5 at the right. Here y points up, against the image rows.
    Triple view = normalised({0.5f - x * (1.0f / scene.bounds().x2), y*(1.0f / scene.bounds().y2) - 0.5f, 1});

    float height(int dx, int dy) const { return texel(scene.depth, 0, x + dx, y + dy); }

    // Weighs the height differences across the 3 x 3 neighbourhood, diagonals less than direct
    // neighbours. The normal leans away from rising ground; `gy` keeps its sign because rows count
    // downwards while y points up.
    Triple fitNormal() const {
        const auto h = [&](int dx, int dy) { return height(dx, dy) * (1 / 4655.0f); };
        const float gx =
            0.03660695f * (h(1, -1) - h(-1, -1) + h(1, 1) - h(-1, 1)) + 0.11811553f * (h(1, 0) - h(-1, 0));
        const float gy =
            0.03660695f * (h(-1, 1) - h(-1, -1) + h(1, 1) - h(1, -1)) + 0.11811553f * (h(0, 1) - h(0, -1));
        return normalised({-gx, gy, 0.38265884f});
    }

    // Second differences, so an even slope gives 0. A vertical line one pixel wide and 256 above
    // its surroundings gives dxx = -1536, hence 36.
    float measureCurvature() const {
        float dxx = 0;
        float dyy = 0;
        for (int i = -1; i <= 1; ++i) {
            dxx += height(-1, i) - 2 * height(0, i) + height(1, i);
            dyy += height(i, -1) - 2 * height(i, 0) + height(i, 1);
        }
        return (dxx / 256) * (dxx / 256) + (dyy / 256) * (dyy / 256);
    }

    // Compares the height with the mean of four blurred levels. A pixel at or above that mean gets
    // 1, and one 11520 below it gets 0.5.
    float ambient() const {
        float sum = 0;
        for (int level = 1; level <= 4; ++level)
            sum += bilinear(scene.depth, level, x + 0.5f, y + 0.5f);
        return std::clamp((height(0, 0) - sum * 0.25f + 23040) / 23040, 0.0f, 1.0f);
    }

    // Looks up to ten pixels along both upward diagonals, with nearer heights counting more and
    // the left side 0.7 times as much. A height blocks light by how far it exceeds this pixel's
    // height plus k. The final factor makes an unobstructed pixel come to 1.
    float oblique() const {
        float sum = 0;
        float weight = 1;
        for (int k = 1; k <= 10; ++k) {
            const auto passing = [&](int dx) {
                return std::clamp((height(0, 0) + k - height(dx, -k)) * (1 / 15360.0f) + 1, 0.0f, 1.0f);
            };
            weight *= 0.78f;
            sum += weight * (passing(k) + 0.7f * passing(-k));
        }
        return 0.181000292f * sum;
    }

    // Facing the light gives 1 for any material, as w cancels out. Facing away gives -0.316 when
    // material[0] is 0, and this negative light is left in the sum.
    float directional(Triple direction) const {
        const float w = 0.24f - 0.5f * material[0];
        return (dot(normal, direction) * 0.5f + 0.5f - w) / (1 - w);
    }

    float specular(Triple direction, float flatExponent) const {
        // The lower limit keeps the logarithm finite where the surface faces away.
        const float m = std::max(0.001f, dot(normal, normalised(view + direction)));
        // Curvature widens the highlight, and the factor (e + 1) / (flatExponent + 1) dims it to
        // match. An exponent of 500 with a curvature of 36 falls to about 291, which scales the
        // peak by 0.58.
        const float e = flatExponent / (1 + 4e-5f * flatExponent * curvature);
        const float power = std::exp(std::clamp(e * std::log(m), -88.37626f, 88.37626f));
        return 10 * (1 - material[0]) * (1 - 0.5f * material[1]) * material[2] * power * (e + 1) /
               (flatExponent + 1);
    }

    Triple reflection(const Mipmap<ColorRgba8>& sky) const {
        if (sky.levelCount() == 0)
            return {};
        const auto [skyWidth, skyHeight] = sky.level(0).size();
        // The logarithm's argument is at least 1, so the level is not negative and the cast below
        // rounds down.
        const float level = 6 * material[0] + 0.5f * coarseLog2(1 + 1e-5f * skyWidth * skyHeight * curvature);
        const Triple mirrored = view + normal * (-2 * dot(view, normal));
        // Maps -1..1 onto the centres of the outermost texels, mirrored in x: for a width of 256,
        // -1 lands on 255.5 and 1 on 0.5.
        const float sx = (0.5f - mirrored[0] / 2) * (skyWidth - 1) + 0.5f;
        const float sy = (0.5f + mirrored[1] / 2) * (skyHeight - 1) + 0.5f;
        const int whole = static_cast<int>(level);
        const float f = level - whole;
        return (bilinear(sky, whole + 1, sx, sy) * f + bilinear(sky, whole, sx, sy) * (1 - f)) *
               (material[1] / 255);
    }

    Triple glow() const {
        const float px = x + 0.5f;
        const float py = y + 0.5f;
        const Mipmap<ColorRgba8>& map = scene.diffuse;
        // Varies around 1 in a 16 x 16 pattern and scales the coarsest level alone, whose wide
        // gradients would show bands first.
        const float noise = (glowDitherTile[x % 16][y % 16] - 127.5f) * 0.003f + 1;
        return (bilinear(map, 1, px, py) + bilinear(map, 2, px, py) + bilinear(map, 3, px, py) +
                bicubic(map, 4, px, py) + bicubic(map, 5, px, py) * noise) *
               0.00134f;
    }
};

ColorRgba8 toPixel(Triple light, float threshold, float spill) {
    const auto excess = [&](int channel) { return std::max(0.0f, light[channel] - threshold); };
    // Light above the threshold is weighed into one brightness and spread over all channels, so
    // strong colours drift towards white. With the defaults, a red of 2 adds 0.0213 to each
    // channel.
    const float spilled = spill / 3 * (0.212655f * excess(0) + 0.715158f * excess(1) + 0.072187f * excess(2));
    const auto byte = [&](int channel) {
        return static_cast<std::uint8_t>(std::clamp((light[channel] + spilled) * 255.99f, 0.0f, 255.0f));
    };
    return {byte(0), byte(1), byte(2), 255};
}

} // namespace

// The size is read before the image is moved away, and level 0 must be in place before the coarser
// levels are made from it.
void ReferenceCompositor::setSkybox(OwnedImage<ColorRgba8> image) {
    skybox.allocateLevels(12, image.width(), image.height());
    skybox.level(0) = std::move(image);
    skybox.generateMipmaps(MipmapQuality::box);
}

void ReferenceCompositor::composite(const LitScene& scene, ImageView<ColorRgba8> output) const {
    std::array<float, 256> exponents{};
    // Falls from about 548 for a red material byte of 0 to 2.24 for 255.
    for (int i = 0; i < 256; ++i)
        exponents[i] = std::exp((1 - i / 255.0f) * 5.5f) * 0.8f * 2.8f;

    for (int y = 0; y < output.height; ++y) {
        for (int x = 0; x < output.width; ++x) {
            const ScenePixel pixel{scene, x, y};
            // Read without clamping, unlike `texel`, so the output must not be larger than the
            // scene.
            const float exponent = exponents[scene.material.level(0).view().at(x, y).r];
            const Triple arriving = Triple{1, 1, 1} * (occlusionAmount * pixel.ambient()) +
                                    obliqueColor * pixel.oblique() +
                                    directionalColor * pixel.directional(directionalDirection) +
                                    specularColor * pixel.specular(specularDirection, exponent) +
                                    pixel.reflection(skybox) * skyboxAmount;
            const Triple light = texel(scene.diffuse, 0, x, y) * (1 / 255.0f) * arriving + pixel.glow();
            output.at(x, y) = toPixel(light, clampThreshold, clampSpill);
        }
    }
}

} // namespace support
