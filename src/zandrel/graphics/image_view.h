/// A borrowed rectangle of pixels: a plain value that is copied freely and owns nothing.
///
/// `ImageView<const Pixel>` is the read-only form, and every view converts to it. Threads may write disjoint
/// crops of one image at the same time: nothing that draws on a view touches a pixel outside it.
#pragma once

#include "zandrel/graphics/color.h"
#include "zandrel/graphics/geometry.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <type_traits>

namespace zandrel {

template <typename Pixel>
struct ImageView {
    int width = 0;
    int height = 0;
    std::ptrdiff_t pitch = 0; ///< Bytes from one row to the next.
    Pixel* pixels = nullptr;  ///< Pixel (0, 0).

    [[nodiscard]] constexpr IntPoint size() const { return {width, height}; }
    [[nodiscard]] constexpr IntRect bounds() const { return {0, 0, width, height}; }
    [[nodiscard]] constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    /// Nothing is checked, so the border of an `OwnedImage` is reached with coordinates outside the bounds.
    [[nodiscard]] Pixel* row(int y) const {
        using Byte = std::conditional_t<std::is_const_v<Pixel>, const std::byte, std::byte>;
        return reinterpret_cast<Pixel*>(reinterpret_cast<Byte*>(pixels) + y * pitch);
    }

    [[nodiscard]] std::span<Pixel> rowSpan(int y) const { return {row(y), static_cast<std::size_t>(width)}; }
    [[nodiscard]] Pixel& at(int x, int y) const { return row(y)[x]; }

    /// `area` lies inside the view, or is empty.
    [[nodiscard]] ImageView crop(IntRect area) const {
        if (area.isEmpty())
            return {};
        return {area.width(), area.height(), pitch, row(area.y1) + area.x1};
    }

    /// The part of `area` that lies inside the view.
    [[nodiscard]] ImageView clip(IntRect area) const { return crop(intersection(area, bounds())); }

    constexpr operator ImageView<const Pixel>() const { return {width, height, pitch, pixels}; }
};

/// A read-only view that takes no part in template deduction, so that a writable view may be passed for it.
template <typename Pixel>
using SourceView = std::type_identity_t<ImageView<const Pixel>>;

template <typename Pixel>
void fillPixels(ImageView<Pixel> target, std::type_identity_t<Pixel> value) {
    for (int y = 0; y < target.height; ++y)
        std::fill_n(target.row(y), target.width, value);
}

/// The views have the same size and do not overlap.
template <typename Pixel>
void copyPixels(SourceView<Pixel> source, ImageView<Pixel> target) {
    for (int y = 0; y < target.height; ++y)
        std::copy_n(source.row(y), target.width, target.row(y));
}

} // namespace zandrel
