#include "zandrel/gui/pbr_maps.h"

#include <algorithm>
#include <array>

namespace zandrel {
namespace {

// The filter that makes each level from level 1 on. The coarse diffuse levels hold the emitted light.
constexpr std::array diffuseFilters{MipmapQuality::alphaWeighted, MipmapQuality::cubic, MipmapQuality::cubic,
                                    MipmapQuality::cubic, MipmapQuality::cubic};
constexpr std::array depthFilters{MipmapQuality::box, MipmapQuality::box, MipmapQuality::cubic,
                                  MipmapQuality::cubic};

constexpr int depthBorder = 1;
constexpr int depthTrailingSamples = 2;

/// Repeats the edge pixels of `area` in the samples that lie next to it outside the image.
void refreshBorder(ImageView<ColorL16> image, IntRect area) {
    const int left = area.x1 == 0 ? -depthBorder : area.x1;
    const int right = area.x2 == image.width ? image.width + depthTrailingSamples : area.x2;
    for (int y = area.y1; y < area.y2; ++y) {
        ColorL16* const row = image.row(y);
        std::fill(row + left, row + area.x1, row[area.x1]);
        std::fill(row + area.x2, row + right, row[area.x2 - 1]);
    }

    const auto copyRow = [&](int from, int to) {
        std::copy(image.row(from) + left, image.row(from) + right, image.row(to) + left);
    };
    if (area.y1 == 0)
        copyRow(0, -depthBorder);
    if (area.y2 == image.height)
        copyRow(image.height - 1, image.height);
}

} // namespace

void PbrMaps::resize(IntPoint size) {
    diffuse.allocateLevels(diffuseFilters.size(), size.x, size.y);
    depth.allocateLevels(depthFilters.size(), size.x, size.y);
    depth.level(0).resize(size.x, size.y, depthBorder, depthTrailingSamples);
    material.allocateLevels(0, size.x, size.y);
    // Nothing obliges the elements to cover the whole editor.
    layers().fill({}, defaultDepth, {});
}

PbrLayers PbrMaps::layers() {
    return {diffuse.level(0).view(), depth.level(0).view(), material.level(0).view()};
}

void PbrMaps::updateMipmaps(std::span<const IntRect> changedAreas) {
    for (const IntRect area : changedAreas)
        refreshBorder(depth.level(0).view(), area);
    updateLevels(diffuse, diffuseFilters, changedAreas);
    updateLevels(depth, depthFilters, changedAreas);
}

/// Finishes each level before the next, because a filter reads beyond the area that it updates.
template <class Pixel>
void PbrMaps::updateLevels(Mipmap<Pixel>& mipmap, std::span<const MipmapQuality> filters,
                           std::span<const IntRect> changedAreas) {
    levelAreas.clear();
    levelAreas.appendAll(changedAreas);
    for (int level = 1; level < mipmap.levelCount(); ++level)
        for (IntRect& area : levelAreas)
            area = mipmap.generateNextLevel(filters[level - 1], area, level);
}

} // namespace zandrel
