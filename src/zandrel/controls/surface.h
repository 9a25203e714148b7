/// What widgets paint their surfaces with: values between two states, glow, and slopes.
/// In the diffuse map a colour's fourth byte is its emissive amount.
#pragma once

#include "zandrel/core/numeric.h"
#include "zandrel/graphics/image_view.h"

#include <cstdint>

namespace zandrel {

/// `mix` of each channel, rounded down.
template <typename Pixel>
[[nodiscard]] constexpr Pixel mixColors(Pixel from, Pixel to, float amount) {
    return mapChannels([=](float a, float b) { return saturatingCast<ChannelOf<Pixel>>(mix(a, b, amount)); },
                       from, to);
}

/// Stops at full glow.
[[nodiscard]] constexpr ColorRgba8 withMoreEmissive(ColorRgba8 color, int added) {
    return color.withAlpha(static_cast<std::uint8_t>(std::min(color.a + added, 255)));
}

/// Leaves the colours as they are.
void fillEmissive(ImageView<ColorRgba8> diffuse, std::uint8_t emissive);

enum class Orientation { vertical, horizontal };

/// A slope over `area`, from `first` at its top or left to `last` just past its other end. Only what lies
/// in the view is drawn.
void fillDepthGradient(ImageView<ColorL16> depth, IntRect area, ColorL16 first, ColorL16 last,
                       Orientation orientation);

} // namespace zandrel
