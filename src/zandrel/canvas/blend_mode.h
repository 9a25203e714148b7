/// The ways in which a fill meets what is already there.
#pragma once

#include "zandrel/graphics/color.h"

#include <span>

namespace zandrel {

enum class BlendMode { sourceOver, add, subtract, lighten, darken };

/// Combines `source`, whose colours are multiplied by their alpha, into a `target` of the same length and
/// makes every pixel of it opaque. `sourceOver` needs no such pass and is fatal here.
void combineRow(BlendMode mode, std::span<const ColorRgba8> source, std::span<ColorRgba8> target);

} // namespace zandrel
