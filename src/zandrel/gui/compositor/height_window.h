/// A copy of the part of the depth map that one tile's lighting can see.
///
/// Outside the editor it repeats the edge, so that no pass has to mind the edge itself.
#pragma once

#include "zandrel/core/grow_array.h"
#include "zandrel/graphics/image_view.h"
#include "zandrel/gui/compositor/lanes.h"

namespace zandrel {

class HeightWindow {
public:
    /// How far the window reaches beyond the tile to the left, to the right and upwards. Downwards
    /// it reaches one row.
    static constexpr int reach = 10;

    /// Makes room for tiles up to this size. Nothing else allocates.
    void resize(int maxTileWidth, int maxTileHeight);

    /// `depth` has a border of one sample that repeats its edge.
    void load(ImageView<const ColorL16> depth, IntRect tile);

    /// The heights of the four pixels from (`x`, `y`) rightwards, in editor coordinates.
    Float4 at(int x, int y) const {
        return _mm_cvtepi32_ps(_mm_unpacklo_epi16(wordsAt(x, y), _mm_setzero_si128()));
    }

    /// The same as 16-bit words, in the lower half of the vector.
    __m128i wordsAt(int x, int y) const {
        return _mm_loadu_si64(heights.data() + (y - top) * stride + (x - left));
    }

private:
    GrowArray<ColorL16> heights;
    std::ptrdiff_t stride = 0;
    std::ptrdiff_t left = 0;
    std::ptrdiff_t top = 0;
};

} // namespace zandrel
