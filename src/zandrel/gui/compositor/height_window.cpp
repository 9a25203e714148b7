/*
 * Copies a tile's surroundings from the depth map into one packed block, repeating the border
 * sample for whatever lies further out.
 */
#include "zandrel/gui/compositor/height_window.h"

#include <algorithm>

namespace zandrel {
namespace {

/// A tile's last four pixels may jut out of it.
int windowWidth(int tileWidth) {
    return tileWidth + (laneCount - 1) + 2 * HeightWindow::reach;
}

} // namespace

void HeightWindow::resize(int maxTileWidth, int maxTileHeight) {
    heights.resize(windowWidth(maxTileWidth) * (reach + maxTileHeight + 1));
}

void HeightWindow::load(ImageView<const ColorL16> depth, IntRect tile) {
    stride = windowWidth(tile.width());
    left = tile.x1 - reach;
    top = tile.y1 - reach;

    const std::ptrdiff_t right = left + stride;
    // Columns -1 to `depth.width` exist. When a 64-wide tile fills a 64-wide editor, a row is 9
    // repeats, 66 copied samples and 12 repeats: 87 in all.
    const auto first = std::max<std::ptrdiff_t>(left, -1);
    const auto end = std::min<std::ptrdiff_t>(right, depth.width + 1);

    ColorL16* out = heights.data();
    for (int y = tile.y1 - reach; y <= tile.y2; ++y) {
        // Only the top needs clamping: a tile inside the editor ends at row `depth.height` at
        // most, which is the lower border.
        const ColorL16* row = depth.row(std::max(y, -1));
        out = std::fill_n(out, first - left, row[first]);
        out = std::copy(row + first, row + end, out);
        out = std::fill_n(out, right - end, row[end - 1]);
    }
}

} // namespace zandrel
