/*
 * Works out image halving, antialiased span painting and pixel blending with plain integer and
 * float steps, as a yardstick for faster code. Halving picks one filter and runs it at every even
 * source position. Painting has two stages: area changes are collected per column, then a sweep
 * from left to right sums them, turns each sum into an opacity and blends the fill's colour into
 * the row. The row of area changes must be prepared before the first change is added, and each
 * sweep prepares it again at the painted width.
 */
#include "support/reference_graphics.h"

#include <cmath>

using namespace zandrel;

namespace support {
namespace {

std::uint8_t saturate(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

// Averages a 2x2 square, with 2 added so that the shift rounds to nearest: 1, 2, 2, 2 gives (7 +
// 2) >> 2 = 2. Nothing is clamped here, so x + 1 and y + 1 must lie inside the source.
template <typename Pixel>
Pixel boxPixel(ImageView<const Pixel> source, int x, int y) {
    const auto mean = [](int a, int b, int c, int d) {
        return static_cast<ChannelOf<Pixel>>((a + b + c + d + 2) >> 2);
    };
    return mapChannels(mean, source.at(x, y), source.at(x + 1, y), source.at(x, y + 1),
                       source.at(x + 1, y + 1));
}

// Weighs a 4x4 neighbourhood by 1, 3, 3, 1 along both axes. The weights total 8 * 8 = 64, hence
// the rounding by 32 and the shift by 6. Outer samples are clamped to the edge, but column x + 1
// is read as it stands and must exist.
template <typename Pixel>
Pixel cubicPixel(ImageView<const Pixel> source, int x, int y) {
    const auto weigh = [](int a, int b, int c, int d) { return a + 3 * b + 3 * c + d; };
    const int left = std::max(x - 1, 0);
    const int right = std::min(x + 2, source.width - 1);
    const auto rowSum = [&](int rowY) {
        const Pixel* row = source.row(std::clamp(rowY, 0, source.height - 1));
        return mapChannels(weigh, row[left], row[x], row[x + 1], row[right]);
    };
    return mapChannels([](int sum) { return static_cast<ChannelOf<Pixel>>((sum + 32) >> 6); },
                       mapChannels(weigh, rowSum(y - 1), rowSum(y), rowSum(y + 1), rowSum(y + 2)));
}

// Sums squared colour times alpha, and neither divides by the total alpha nor takes a root
// afterwards. Four opaque pixels of 128 therefore give 64, not 128, with alpha 255.
ColorRgba8 alphaWeightedPixel(ImageView<const ColorRgba8> source, int x, int y) {
    constexpr float k = 1.0f / 255.0f;
    ColorRgbaf32 sum{};
    for (const ColorRgba8 pixel :
         {source.at(x, y), source.at(x + 1, y), source.at(x, y + 1), source.at(x + 1, y + 1)}) {
        const float alpha = pixel.a * k;
        sum.r += pixel.r * k * pixel.r * k * alpha;
        sum.g += pixel.g * k * pixel.g * k * alpha;
        sum.b += pixel.b * k * pixel.b * k * alpha;
        sum.a += alpha;
    }
    return mapChannels([](float total) { return saturate(static_cast<int>(total * 0.25f * 255.0f + 0.5f)); },
                       sum);
}

// Truncates to a table index, so 12.9 reads entry 12, and positions beyond either end take the end
// colour.
ColorRgba8 entryAt(Gradient& gradient, float position) {
    return gradient.lookupTable()[static_cast<std::size_t>(std::clamp(position, 0.0f, 255.0f))];
}

ColorRgba8 colorAt(const SolidFill& fill, FloatPoint) {
    return fill.color;
}

// The projection is used directly as a table index, so `step` must already be scaled to table
// entries per pixel.
ColorRgba8 colorAt(const LinearFill& fill, FloatPoint pixel) {
    return entryAt(*fill.gradient, dot(pixel - fill.origin, fill.step));
}

// Each axis has its own scale, which turns the ellipse into a circle whose radius is counted in
// table entries.
ColorRgba8 colorAt(const EllipticalFill& fill, FloatPoint pixel) {
    const float u = dot(pixel - fill.origin, fill.stepAlong);
    const float v = dot(pixel - fill.origin, fill.stepAcross);
    return entryAt(*fill.gradient, std::sqrt(u * u + v * v));
}

// An area of 32768 is one full cover. Even-odd folds the low 16 bits into a triangle: 32768 gives
// 65534, while 65536, two covers, gives 0. The other rule ignores the sign and caps the doubled
// area, one lower in a touched group.
int opacityOf(int area, WindingRule rule, bool inTouchedGroup) {
    if (rule == WindingRule::evenOdd)
        return 2 * std::min(area & 0xFFFF, 0xFFFF - (area & 0xFFFF));
    return std::min(2 * std::abs(area), inTouchedGroup ? 65534 : 65535);
}

// The two blends round differently and must stay apart. With d = 101, c = 0 and w = 32767, the
// first gives 101 - 50 = 51 and the second gives 50.
ColorRgba8 paintPixel(ColorRgba8 pixel, ColorRgba8 color, int opacity, bool inSolidRun) {
    const int w = opacity * color.a >> 8;
    if (!inSolidRun)
        return mapChannels([w](int d, int c) { return saturate(d + (c * w >> 16) - (d * w >> 16)); }, pixel,
                           color);
    if (opacity <= 255)
        return pixel;
    // The blend cannot reach full cover, since w is at most 65279: white over white would come out
    // as 254.
    if (color.a == 255 && opacity >= 65281)
        return color;
    return mapChannels([w](int d, int c) { return saturate((d * (65535 - w) >> 16) + (c * w >> 16)); }, pixel,
                       color);
}

} // namespace

template <typename Pixel>
void referenceHalveImage(MipmapQuality quality, SourceView<Pixel> source, ImageView<Pixel> target) {
    const auto filterWith = [&](auto filter) {
        for (int y = 0; y < target.height; ++y) {
            for (int x = 0; x < target.width; ++x)
                target.at(x, y) = filter(2 * x, 2 * y);
        }
    };
    // For `ColorL16`, a quality other than box or cubic leaves the target untouched.
    if (quality == MipmapQuality::box)
        filterWith([=](int x, int y) { return boxPixel(source, x, y); });
    else if (quality == MipmapQuality::cubic)
        filterWith([=](int x, int y) { return cubicPixel(source, x, y); });
    else if constexpr (std::same_as<Pixel, ColorRgba8>)
        filterWith([=](int x, int y) { return alphaWeightedPixel(source, x, y); });
}

template void referenceHalveImage(MipmapQuality, SourceView<ColorRgba8>, ImageView<ColorRgba8>);
template void referenceHalveImage(MipmapQuality, SourceView<ColorL16>, ImageView<ColorL16>);

// Two spare columns let a shape's edge add area just past the row's end. A width of 8 gives 10
// deltas and 3 group flags, the last for columns 8 and 9.
void ReferenceCoverageRow::prepare(int width) {
    deltas.assign(width + 2, 0);
    groupIsTouched.assign(deltas.size() / 4 + 1, false);
}

// The area counts from this column onwards, because the sweep keeps a running sum. Repeated adds
// to a column accumulate.
void ReferenceCoverageRow::add(int column, int area) {
    deltas[column] += area;
    groupIsTouched[column / 4] = true;
}

// The row may be no wider than the prepared width. Where a group of four columns has no add, the
// area is constant across it, and a solid fill then uses the solid-run blend. Gradients use the
// general blend throughout, as their colour varies by pixel.
template <typename Fill>
void ReferenceCoverageRow::fillSpan(const Fill& fill, WindingRule rule, std::span<ColorRgba8> row, int y) {
    int area = 0;
    for (int x = 0; x < std::ssize(row); ++x) {
        area += deltas[x];
        const bool touched = groupIsTouched[x / 4];
        if (const int opacity = opacityOf(area, rule, touched); opacity != 0)
            row[x] = paintPixel(row[x], colorAt(fill, toFloat({x, y})), opacity,
                                std::same_as<Fill, SolidFill> && !touched);
    }
    prepare(static_cast<int>(row.size()));
}

template void ReferenceCoverageRow::fillSpan(const SolidFill&, WindingRule, std::span<ColorRgba8>, int);
template void ReferenceCoverageRow::fillSpan(const LinearFill&, WindingRule, std::span<ColorRgba8>, int);
template void ReferenceCoverageRow::fillSpan(const EllipticalFill&, WindingRule, std::span<ColorRgba8>, int);

// Alpha matters only to lighten and the default, darkening case; the source channel enters
// unscaled. Shifting by 8 divides by 256, so a little is lost: lightening d = 200 with s = 0 and
// alpha 128 gives 99 + 100 = 199.
ColorRgba8 referenceCombine(BlendMode mode, ColorRgba8 source, ColorRgba8 target) {
    const auto combine = [mode, alpha = int{source.a}](int s, int d) {
        const int kept = d * (255 - alpha) >> 8;
        const int covered = d * alpha >> 8;
        switch (mode) {
        case BlendMode::add: return saturate(d + s);
        case BlendMode::subtract: return saturate(d - s);
        case BlendMode::lighten: return saturate(kept + std::max(s, covered));
        default: return saturate(kept + std::min(s, covered));
        }
    };
    return mapChannels(combine, source, target).withAlpha(255);
}

} // namespace support
