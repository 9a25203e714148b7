/// Maps for the compositor to light, laid out and reduced as an editor's are.
#pragma once

#include "zandrel/graphics/mipmap.h"

#include <vector>

namespace support {

/// One pixel of the three maps.
struct SurfacePoint {
    zandrel::ColorRgba8 diffuse;
    zandrel::ColorRgba8 material;
    int height;
};

struct LitScene {
    /// `surfaceAt(x, y)` gives a `SurfacePoint`.
    LitScene(zandrel::IntPoint size, auto surfaceAt) {
        allocate(size);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x)
                paint(x, y, surfaceAt(x, y));
        }
        updateMipmaps();
    }

    /// Random colours and materials, a few glowing patches, and hills that range from smooth to jagged.
    static LitScene seeded(zandrel::IntPoint size, unsigned seed);

    /// A plate with a row of domes of growing roughness, a block, a pit and a lamp in every 320 x 200 pixels.
    static LitScene panel(zandrel::IntPoint size);

    zandrel::IntRect bounds() const { return diffuse.level(0).view().bounds(); }

    /// The whole scene, cut into tiles of at most this size.
    std::vector<zandrel::IntRect> tiles(int width = 64, int height = 64) const;

    zandrel::Mipmap<zandrel::ColorRgba8> diffuse;
    zandrel::Mipmap<zandrel::ColorRgba8> material;
    zandrel::Mipmap<zandrel::ColorL16> depth;

private:
    void allocate(zandrel::IntPoint size);
    void paint(int x, int y, SurfacePoint point);
    void updateMipmaps();
};

/// A sky that is blue above and brown below, with a grid of bright windows.
zandrel::OwnedImage<zandrel::ColorRgba8> paintSky(int width, int height);

} // namespace support
