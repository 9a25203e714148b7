/*
 * Builds and samples a pyramid of images. `allocateLevels` sets `count`, on which generating and
 * sampling both rely, so it has to run first. A level is filtered from the one below it, so a
 * change must be carried upwards in order. Sampling turns a position in level 0 into a whole pixel
 * and a fraction, combines pixels along a few rows and then combines the results.
 */
#include "zandrel/graphics/mipmap.h"

namespace zandrel {
namespace {

constexpr int firstCubicLevel = 3;

/// The pixels of the next level that read any pixel of `area`.
IntRect mapToNextLevel(MipmapQuality quality, IntRect area, IntPoint sourceSize) {
    // The cubic filter makes pixel i from 2i - 1 to 2i + 2, one more on either side than the
    // others. An area from 3 to 6 therefore maps to 1 to 3 without reach and to 1 to 4 with it.
    const int reach = quality == MipmapQuality::cubic ? 1 : 0;
    const IntRect mapped{(area.x1 - reach) / 2, (area.y1 - reach) / 2, (area.x2 + reach + 1) / 2,
                         (area.y2 + reach + 1) / 2};
    // An odd size leaves a last column or row that the box filter never reads: column 4 of 5 maps
    // to 2, outside a width of 2.
    return intersection(mapped, {0, 0, sourceSize.x / 2, sourceSize.y / 2});
}

/// A position between two samples along one axis of a level.
class SamplePosition {
public:
    SamplePosition(float position, int level, int size, float lowest) : last{size - 1} {
        const float scaled = position / static_cast<float>(1 << level) - 0.5f;
        // In this order a NaN gives `lowest`.
        const float bounded = std::min(std::max(lowest, scaled), static_cast<float>(size));
        // A cast truncates towards zero, so 1 is added first to round down from -1 upwards: -0.5
        // becomes -1 with a fraction of 0.5. The bounds keep the cast within the range of an int.
        whole = static_cast<int>(bounded + 1.0f) - 1;
        fraction = bounded - static_cast<float>(whole);
    }

    [[nodiscard]] int sample(int offset) const { return std::clamp(whole + offset, 0, last); }

    float fraction;

private:
    int whole;
    int last;
};

} // namespace

template <typename Pixel>
void Mipmap<Pixel>::allocateLevels(int maxLevel, int width, int height) {
    const int previousCount = count;
    // The shorter side decides: 20 x 6 gives 20 x 6, 10 x 3 and 5 x 1, and `count` ends as 3.
    for (count = 0; count <= maxLevel && (std::min(width, height) >> count) > 0; ++count)
        level(count).resize(width >> count, height >> count);
    for (int index = count; index < previousCount; ++index)
        level(index) = {};
}

template <typename Pixel>
IntRect Mipmap<Pixel>::generateNextLevel(MipmapQuality quality, IntRect updatedArea, int index) {
    const ImageView<const Pixel> source = level(index - 1).view();
    const IntRect area = mapToNextLevel(quality, updatedArea, source.size());
    halveImage<Pixel>(quality, source, level(index).view(), intersection(area, level(index).view().bounds()));
    return area;
}

template <typename Pixel>
void Mipmap<Pixel>::generateMipmaps(MipmapQuality quality) {
    for (int index = 1; index < count; ++index) {
        // The change lasts for all later levels; `alphaWeighted` is kept throughout.
        if (index == firstCubicLevel && quality == MipmapQuality::box)
            quality = MipmapQuality::cubic;
        generateNextLevel(quality, level(index - 1).view().bounds(), index);
    }
}

template <typename Pixel>
FloatColorOf<Pixel> Mipmap<Pixel>::sampleBilinear(int index, float x, float y) const {
    // Without a level `last` would be -1, and `std::clamp` requires its bounds in order.
    if (count == 0)
        return {};
    index = clampLevel(index);
    const ImageView<const Pixel> image = level(index).view();
    const SamplePosition u{x, index, image.width, 0.0f};
    const SamplePosition v{y, index, image.height, 0.0f};

    const auto linear = [](float t) { return [t](float p0, float p1) { return p0 * (1.0f - t) + p1 * t; }; };
    const auto alongRow = [&](int offset) {
        const Pixel* const row = image.row(v.sample(offset));
        return mapChannels(linear(u.fraction), row[u.sample(0)], row[u.sample(1)]);
    };
    return mapChannels(linear(v.fraction), alongRow(0), alongRow(1));
}

template <typename Pixel>
FloatColorOf<Pixel> Mipmap<Pixel>::sampleBicubic(int index, float x, float y) const {
    if (count == 0)
        return {};
    index = clampLevel(index);
    const ImageView<const Pixel> image = level(index).view();
    // Before the centre of the first pixel the second one still has weight, so the position may go
    // down to -1, where only the edge pixel counts.
    const SamplePosition u{x, index, image.width, -1.0f};
    const SamplePosition v{y, index, image.height, -1.0f};

    const auto catmullRom = [](float t) {
        return [t](float p0, float p1, float p2, float p3) {
            return p1 + t * (-0.5f * p0 + 0.5f * p2) + t * t * (p0 - 2.5f * p1 + 2.0f * p2 - 0.5f * p3) +
                   t * t * t * (-0.5f * p0 + 1.5f * p1 - 1.5f * p2 + 0.5f * p3);
        };
    };
    const auto alongRow = [&](int offset) {
        const Pixel* const row = image.row(v.sample(offset));
        return mapChannels(catmullRom(u.fraction), row[u.sample(-1)], row[u.sample(0)], row[u.sample(1)],
                           row[u.sample(2)]);
    };
    // The outer weights are negative: halfway between the middle two of 0, 255, 255, 0 the curve
    // reaches 286.9. Only the final result is clamped, not the rows.
    const auto clampOvershoot = [](float value) {
        return std::clamp<float>(value, 0.0f, std::numeric_limits<ChannelOf<Pixel>>::max());
    };
    return mapChannels(clampOvershoot, mapChannels(catmullRom(v.fraction), alongRow(-1), alongRow(0),
                                                   alongRow(1), alongRow(2)));
}

template class Mipmap<ColorRgba8>;
template class Mipmap<ColorL16>;
template class Mipmap<ColorRgba16>;

} // namespace zandrel
