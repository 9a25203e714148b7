/// An editor's three maps, with the coarser levels and the border that the compositor reads.
#pragma once

#include "zandrel/core/grow_array.h"
#include "zandrel/graphics/mipmap.h"
#include "zandrel/gui/pbr_layers.h"

#include <span>

namespace zandrel {

class PbrMaps {
public:
    /// Leaves level 0 black and flat, and the other levels undefined until they are updated.
    void resize(IntPoint size);

    /// Level 0, into which the elements draw.
    [[nodiscard]] PbrLayers layers();

    /// Carries the changes of level 0 to the other levels and to the depth map's border.
    void updateMipmaps(std::span<const IntRect> changedAreas);

    Mipmap<ColorRgba8> diffuse;
    Mipmap<ColorL16> depth;
    Mipmap<ColorRgba8> material;

private:
    template <class Pixel>
    void updateLevels(Mipmap<Pixel>& mipmap, std::span<const MipmapQuality> filters,
                      std::span<const IntRect> changedAreas);

    GrowArray<IntRect> levelAreas;
};

} // namespace zandrel
