/// Turns an editor's three maps into the lit picture, tile by tile.
///
/// The maps, all of the editor's size at level 0:
/// - diffuse: the base colour, with the emissive amount in alpha;
/// - material: roughness in red, reflectivity in green, the specular amount in blue;
/// - depth: the height, larger being nearer the viewer. Level 0 has a border of one sample that
///   repeats the edge.
///
/// Used on the editor's thread. Only `resizeBuffers` allocates.
#pragma once

#include "zandrel/graphics/mipmap.h"

#include <span>

namespace zandrel {

class IProfiler;

class ICompositor {
public:
    virtual ~ICompositor() = default;

    /// Prepares for an editor of `width` x `height` pixels and tiles up to the given size.
    virtual void resizeBuffers(int width, int height, int maxAreaWidth, int maxAreaHeight) = 0;

    /// Lights `tiles` and writes no other pixel of `output`. The tiles lie inside the editor, do not overlap
    /// and are no larger than was prepared for. `profiler` may be null.
    virtual void compositeTiles(ImageView<ColorRgba8> output, std::span<const IntRect> tiles,
                                const Mipmap<ColorRgba8>& diffuse, const Mipmap<ColorRgba8>& material,
                                const Mipmap<ColorL16>& depth, IProfiler* profiler) = 0;
};

} // namespace zandrel
