/// Operations on sets of rectangles. Each appends to its output and does not empty it first.
#pragma once

#include "zandrel/core/grow_array.h"
#include "zandrel/graphics/geometry.h"

#include <span>

namespace zandrel {

/// Appends what is left of `whole` around `hole`, which lies inside it: up to four rectangles.
void appendRemainder(IntRect whole, IntRect hole, GrowArray<IntRect>& output);

/// Appends disjoint, non-empty rectangles that cover exactly what `input` covers. `input` serves as
/// working space: afterwards it covers the same pixels, but in no particular way.
void makeDisjoint(GrowArray<IntRect>& input, GrowArray<IntRect>& output);

/// Cuts each rectangle into tiles, row by row from its own top left corner.
void splitIntoTiles(std::span<const IntRect> rects, IntPoint tileSize, GrowArray<IntRect>& output);

} // namespace zandrel
