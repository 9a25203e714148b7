/// A pyramid of images in which each level is the one below it halved, the remainder dropped.
///
/// The owner draws level 0 and then carries the changed area upwards. Any number of threads may sample at
/// once while none generates. Exists for `ColorRgba8`, `ColorL16` and, for sampling only, `ColorRgba16`.
#pragma once

#include "zandrel/graphics/mipmap_filters.h"
#include "zandrel/graphics/owned_image.h"

#include <array>
#include <limits>

namespace zandrel {

template <typename Pixel>
class Mipmap {
public:
    /// Makes levels 0 to `maxLevel`, or as many of them as are at least 1 x 1. All contents become undefined.
    void allocateLevels(int maxLevel, int width, int height);

    [[nodiscard]] int levelCount() const { return count; }

    /// A level that was not allocated is an empty image. Level 0 may be given a border, or be replaced by
    /// another image of its size.
    [[nodiscard]] OwnedImage<Pixel>& level(int index) { return levels[static_cast<std::size_t>(index)]; }
    [[nodiscard]] const OwnedImage<Pixel>& level(int index) const {
        return levels[static_cast<std::size_t>(index)];
    }

    /// The level that exists and is nearest to `index`.
    [[nodiscard]] int clampLevel(int index) const { return std::max(0, std::min(index, count - 1)); }

    /// Brings level `index` up to date after `updatedArea` of the level below has changed, and returns the
    /// area that changed in turn.
    IntRect generateNextLevel(MipmapQuality quality, IntRect updatedArea, int index);

    /// Generates every level from level 0. The box filter gives way to the cubic one from level 3 on.
    void generateMipmaps(MipmapQuality quality);

    /// Samples of the nearest existing level, in the channels' own range. Positions are in pixels of level 0,
    /// with pixel centres at halves; the edges repeat outwards. An empty mipmap gives zero.
    [[nodiscard]] FloatColorOf<Pixel> sampleBilinear(int index, float x, float y) const;
    [[nodiscard]] FloatColorOf<Pixel> sampleBicubic(int index, float x, float y) const;

private:
    std::array<OwnedImage<Pixel>, std::numeric_limits<int>::digits> levels; // One for each bit of a size.
    int count = 0;
};

extern template class Mipmap<ColorRgba8>;
extern template class Mipmap<ColorL16>;
extern template class Mipmap<ColorRgba16>;

} // namespace zandrel
