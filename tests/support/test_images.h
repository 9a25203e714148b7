/// Making, comparing and printing images in tests.
#pragma once

#include "zandrel/graphics/owned_image.h"

#include <ostream>
#include <random>

namespace zandrel {

// Unary plus promotes a small integer channel to `int`. Without it a `uint8_t` level of 65 would
// print as the letter A.
template <typename Channel, ChannelLayout Layout>
std::ostream& operator<<(std::ostream& out, Color<Channel, Layout> color) {
    if constexpr (Layout == ChannelLayout::l)
        return out << +color.l;
    else if constexpr (Layout == ChannelLayout::rgb)
        return out << '(' << +color.r << ", " << +color.g << ", " << +color.b << ')';
    else
        return out << '(' << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

template <typename Number>
std::ostream& operator<<(std::ostream& out, Point<Number> point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

// Both corners go through the point operator above, as in "(2, 1)-(6, 4)". The second corner is
// `x2, y2`, not a width and a height.
inline std::ostream& operator<<(std::ostream& out, IntRect rect) {
    return out << rect.origin() << '-' << IntPoint{rect.x2, rect.y2};
}

} // namespace zandrel

namespace support {

template <typename Pixel>
zandrel::OwnedImage<Pixel> filledImage(int width, int height, Pixel value) {
    zandrel::OwnedImage<Pixel> image{width, height};
    fillPixels(image.view(), value);
    return image;
}

// `Pixel` can be deduced only from a view of const pixels; with a view of mutable ones the caller
// has to name it.
template <typename Pixel>
zandrel::OwnedImage<Pixel> copyOf(zandrel::ImageView<const Pixel> view) {
    zandrel::OwnedImage<Pixel> image{view.width, view.height};
    copyPixels(view, image.view());
    return image;
}

/// Integer channels over their whole range.
template <typename Pixel>
zandrel::OwnedImage<Pixel> randomImage(int width, int height, unsigned seed) {
    // The standard fixes the sequence of this generator, so a seed that made a test fail yields
    // the same numbers on another machine.
    std::minstd_rand random{seed};
    zandrel::OwnedImage<Pixel> image{width, height};
    for (int y = 0; y < height; ++y) {
        // The generator gives 31 bits. The shift drops the lowest 8, and the cast keeps the low 8
        // of the remaining 23 for a `uint8_t` channel or the low 16 for a `uint16_t` one.
        for (Pixel& pixel : image.view().rowSpan(y))
            pixel = mapChannels([&](auto channel) { return static_cast<decltype(channel)>(random() >> 8); },
                                Pixel{});
    }
    return image;
}

/// The bounding box of the pixels in which two views of one size differ; `IntRect{}` when they are the same.
template <typename A, typename B>
zandrel::IntRect differingArea(zandrel::ImageView<A> a, zandrel::ImageView<B> b) {
    // Differing pixels join as rectangles of 1 by 1, so differences at (2, 3) and (5, 1) give (2,
    // 1)-(6, 4). The loops follow the size of `a`, so `b` must be at least as large.
    zandrel::IntRect area;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (a.at(x, y) != b.at(x, y))
                area = boundingBox(area, zandrel::IntRect::fromSize(x, y, 1, 1));
        }
    }
    return area;
}

/// The bounding box of the pixels that are not `background`.
template <typename Pixel>
zandrel::IntRect paintedArea(zandrel::ImageView<Pixel> view, std::remove_const_t<Pixel> background = {}) {
    // The filled image is a temporary that lives until the end of this statement, so its view
    // stays valid during the comparison. `remove_const_t` allows a view of const pixels and keeps
    // `background` out of the deduction, so that a braced colour will do.
    return differingArea(view, filledImage(view.width, view.height, background).view());
}

} // namespace support
