/// The rules by which one pixel is laid over another. A weight runs from 0, which keeps `under`, to the
/// largest value of a channel, which gives `over`. Alpha is blended like any other channel.
#pragma once

#include "zandrel/core/numeric.h"
#include "zandrel/graphics/image_view.h"

#include <cstdint>
#include <limits>

namespace zandrel {

template <typename Pixel>
constexpr ChannelOf<Pixel> fullWeight = std::numeric_limits<ChannelOf<Pixel>>::max();

/// The nearest weight to `coverage` times `alpha`, both from 0 to 1.
template <typename Pixel>
[[nodiscard]] ChannelOf<Pixel> coverageWeight(float coverage, float alpha = 1.0f) {
    return static_cast<ChannelOf<Pixel>>(saturatingCast<int>(coverage * fullWeight<Pixel> * alpha + 0.5f));
}

namespace detail {

template <typename Pixel>
constexpr Pixel weightedMean(Pixel under, Pixel over, std::uint32_t weight, std::uint32_t bias,
                             std::uint32_t divisor) {
    const auto mean = [=](std::uint32_t below, std::uint32_t above) {
        return static_cast<ChannelOf<Pixel>>((above * weight + below * (fullWeight<Pixel> - weight) + bias) /
                                             divisor);
    };
    return mapChannels(mean, under, over);
}

} // namespace detail

/// The usual blend, for 8-bit and 16-bit pixels: the weighted mean, rounded down.
template <typename Pixel>
[[nodiscard]] constexpr Pixel blend(Pixel under, Pixel over, ChannelOf<Pixel> weight) {
    return detail::weightedMean(under, over, weight, 0, fullWeight<Pixel>);
}

/// The weighted mean, rounded to nearest.
[[nodiscard]] constexpr ColorRgba8 blendRounded(ColorRgba8 under, ColorRgba8 over, std::uint8_t weight) {
    return detail::weightedMean(under, over, weight, 127, 255);
}

/// The blend of all lettering. It divides by 256, and stores the alpha of `ink` instead of blending it.
[[nodiscard]] constexpr ColorRgba8 blendInk(ColorRgba8 under, ColorRgba8 ink, std::uint8_t weight) {
    return detail::weightedMean(under, ink, weight, 128, 256).withAlpha(ink.a);
}

/// `blend` of one value over a whole view.
void blendPixels(ImageView<ColorRgba8> target, ColorRgba8 value, std::uint8_t weight);
void blendPixels(ImageView<ColorL16> target, ColorL16 value, std::uint16_t weight);

/// `blend` of each pixel of `picture`, weighted by its alpha, over a `target` of the same size.
void blendPicture(ImageView<const ColorRgba8> picture, ImageView<ColorRgba8> target);

} // namespace zandrel
