/// An image that owns its pixels. Move-only; its views are invalid after the next `resize`.
#pragma once

#include "zandrel/graphics/heap_block.h"
#include "zandrel/graphics/image_view.h"

#include <cstdint>
#include <utility>

namespace zandrel {

template <typename Pixel>
class OwnedImage {
public:
    OwnedImage() = default;
    OwnedImage(int width, int height) { resize(width, height); }

    /// Takes over a block, such as a decoder's, in which `pixels` lie.
    OwnedImage(HeapBlock ownedBlock, ImageView<Pixel> pixels) : block{std::move(ownedBlock)}, image{pixels} {}

    OwnedImage(OwnedImage&& other) noexcept { *this = std::move(other); }

    OwnedImage& operator=(OwnedImage&& other) noexcept {
        block = std::move(other.block);
        image = std::exchange(other.image, {});
        borderSize = std::exchange(other.borderSize, 0);
        trailingSize = std::exchange(other.trailingSize, 0);
        return *this;
    }

    /// Leaves the contents undefined; a negative size counts as 0.
    ///
    /// `border` samples stay addressable above, below and to the left of the image, and `trailingSamples` to
    /// its right, so a bordered image asks for at least that many. Every row starts at a multiple of
    /// `rowAlignment` bytes.
    void resize(int width, int height, int border = 0, int trailingSamples = 0, int rowAlignment = 1) {
        const auto alignment = static_cast<std::size_t>(rowAlignment);
        const auto paddingAfter = [alignment](std::size_t bytes) {
            return (alignment - bytes % alignment) % alignment;
        };

        image.width = std::max(width, 0);
        image.height = std::max(height, 0);
        borderSize = border;
        trailingSize = trailingSamples;

        const auto margin = static_cast<std::size_t>(border);
        const std::size_t rows = static_cast<std::size_t>(image.height) + 2 * margin;
        const std::size_t columns =
            margin + static_cast<std::size_t>(image.width) + static_cast<std::size_t>(trailingSamples);
        const std::size_t pitch = columns * sizeof(Pixel) + paddingAfter(columns * sizeof(Pixel));
        reallocate(block, pitch * rows + alignment - 1);

        std::byte* const first = block.get() + margin * (pitch + sizeof(Pixel));
        image.pixels =
            reinterpret_cast<Pixel*>(first + paddingAfter(reinterpret_cast<std::uintptr_t>(first)));
        image.pitch = static_cast<std::ptrdiff_t>(pitch);
    }

    [[nodiscard]] ImageView<Pixel> view() { return image; }
    [[nodiscard]] ImageView<const Pixel> view() const { return image; }

    [[nodiscard]] int width() const { return image.width; }
    [[nodiscard]] int height() const { return image.height; }
    [[nodiscard]] IntPoint size() const { return image.size(); }
    [[nodiscard]] int border() const { return borderSize; }
    [[nodiscard]] int trailingSamples() const { return trailingSize; }

private:
    HeapBlock block;
    ImageView<Pixel> image;
    int borderSize = 0;
    int trailingSize = 0;
};

} // namespace zandrel
