/// The pixel types: plain values whose channels lie in memory in the order named, without padding.
#pragma once

#include <cstdint>

namespace zandrel {

/// A layout's value is its number of channels.
enum class ChannelLayout { l = 1, rgb = 3, rgba = 4 };

// Declared without a body, so a layout with no specialisation below leaves the type incomplete and
// fails to compile where it is used.
template <typename Channel, ChannelLayout Layout>
struct Color;

template <typename Channel>
struct Color<Channel, ChannelLayout::l> {
    Channel l;
    // Channels are compared exactly, so a float colour that holds a NaN is not equal even to
    // itself.
    friend constexpr bool operator==(Color, Color) = default;
};

template <typename Channel>
struct Color<Channel, ChannelLayout::rgb> {
    Channel r, g, b;
    friend constexpr bool operator==(Color, Color) = default;
};

template <typename Channel>
struct Color<Channel, ChannelLayout::rgba> {
    Channel r, g, b, a;

    // Replaces alpha alone: r, g and b are copied as they are, not rescaled to the new alpha.
    [[nodiscard]] constexpr Color withAlpha(Channel alpha) const { return {r, g, b, alpha}; }
    friend constexpr bool operator==(Color, Color) = default;
};

using ColorL8 = Color<std::uint8_t, ChannelLayout::l>;
using ColorL16 = Color<std::uint16_t, ChannelLayout::l>;
using ColorLf32 = Color<float, ChannelLayout::l>;
using ColorRgbf32 = Color<float, ChannelLayout::rgb>;
using ColorRgba8 = Color<std::uint8_t, ChannelLayout::rgba>;
using ColorRgba16 = Color<std::uint16_t, ChannelLayout::rgba>;
using ColorRgbaf32 = Color<float, ChannelLayout::rgba>;

// Defined for unqualified `Color` types only. A `const` pixel type does not match the
// specialisation, so remove the `const` before asking for `ChannelOf` or `FloatColorOf`.
template <typename Pixel>
struct PixelTraits;

template <typename ChannelType, ChannelLayout Layout>
struct PixelTraits<Color<ChannelType, Layout>> {
    using Channel = ChannelType;
    using FloatColor = Color<float, Layout>;
    static constexpr int channelCount = static_cast<int>(Layout);
};

template <typename Pixel>
using ChannelOf = typename PixelTraits<Pixel>::Channel;

template <typename Pixel>
using FloatColorOf = typename PixelTraits<Pixel>::FloatColor;

/// The colour each of whose channels is `function` of that channel of all the given colours.
template <typename Function, ChannelLayout Layout, typename... Channels>
[[nodiscard]] constexpr auto mapChannels(Function function, Color<Channels, Layout>... colors) {
    using Result = Color<decltype(function(Channels{}...)), Layout>;
    // Each expansion passes one channel of all the colours, in argument order. The result's
    // channel type is what `function` returns, not the input type: adding two 8-bit channels
    // yields an int by promotion, so 200 + 100 stays 300 and does not wrap.
    if constexpr (Layout == ChannelLayout::l)
        return Result{function(colors.l...)};
    else if constexpr (Layout == ChannelLayout::rgb)
        return Result{function(colors.r...), function(colors.g...), function(colors.b...)};
    else
        return Result{function(colors.r...), function(colors.g...), function(colors.b...),
                      function(colors.a...)};
}

} // namespace zandrel
