#include "zandrel/gui/compositor/lighting_tile.h"

#include <cstring>

namespace zandrel {
namespace {

/// A tile's rows are too short for the processor to see the next ones coming by itself.
constexpr int prefetchedRows = 4;

int runsAcross(int width) {
    return (width + laneCount - 1) / laneCount;
}

/// Reads four pixels, or the `available` ones where the row ends before.
Int4 loadPixels(const ColorRgba8* source, int available) {
    Int4 pixels{};
    if (available >= laneCount)
        std::memcpy(&pixels, source, sizeof pixels);
    else
        std::memcpy(&pixels, source, available * sizeof *source);
    return pixels;
}

} // namespace

void LightingTile::resize(int maxWidth, int maxHeight) {
    runs.resize(runsAcross(maxWidth) * maxHeight);
    heightWindow.resize(maxWidth, maxHeight);
}

void LightingTile::load(IntRect tile, const CompositorInputs& inputs) {
    const ImageView<const ColorRgba8> diffuse = inputs.diffuse.level(0).view();
    const ImageView<const ColorRgba8> material = inputs.material.level(0).view();

    area = tile;
    runsPerRow = runsAcross(tile.width());
    inverseEditorWidth = 1.0f / static_cast<float>(diffuse.width);
    inverseEditorHeight = 1.0f / static_cast<float>(diffuse.height);
    heightWindow.load(inputs.depth.level(0).view(), tile);

    forEachRun([&](PixelRun& run, int x, int y) {
        const int later = std::min(y + prefetchedRows, tile.y2 - 1);
        __builtin_prefetch(&diffuse.at(x, later));
        __builtin_prefetch(&material.at(x, later));

        run.baseColor = unpackRgb(loadPixels(diffuse.row(y) + x, tile.x2 - x)) * byteToUnit;
        run.material = loadPixels(material.row(y) + x, tile.x2 - x);
        run.light = Float4x3{};
    });
}

} // namespace zandrel
