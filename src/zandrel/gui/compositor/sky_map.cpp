/*
 * Builds the sky's mipmap once and copies each level into an image one texel larger each way, so
 * that sampling can read texels in pairs without checking for the edge.
 */
#include "zandrel/gui/compositor/sky_map.h"

#include <utility>

namespace zandrel {

SkyMap::SkyMap(OwnedImage<ColorRgba8> picture)
    : fullWidth{static_cast<float>(picture.width())}, fullHeight{static_cast<float>(picture.height())} {
    Mipmap<ColorRgba8> mipmap;
    mipmap.allocateLevels(maxLevel, picture.width(), picture.height());
    mipmap.level(0) = std::move(picture);
    mipmap.generateMipmaps(MipmapQuality::box);
    // locate() caps its levels here, as the entries of `levels` beyond it stay empty.
    lastLevel = static_cast<float>(mipmap.levelCount() - 1);

    for (int index = 0; index < mipmap.levelCount(); ++index) {
        const ImageView<const ColorRgba8> texels = mipmap.level(index).view();
        OwnedImage<ColorRgba8>& padded = levels[index];
        // In a level 8 texels wide, a sample at the right edge reads columns 7 and 8.
        padded.resize(texels.width + 1, texels.height + 1);
        // The spare texels are only ever read with a weight of zero.
        fillPixels(padded.view(), {});
        copyPixels(texels, padded.view().crop(texels.bounds()));
    }
}

} // namespace zandrel
