#include "zandrel/gui/box_list.h"

namespace zandrel {
namespace {

bool hasPixels(IntRect rect) {
    return rect.x1 < rect.x2 && rect.y1 < rect.y2;
}

/// Whether `rects[index]` can stand whole. The later rectangles that it swallows are removed; when it
/// meets any other, it gives way and what it covers beyond that one joins the end of the list.
bool survivesLaterRects(GrowArray<IntRect>& rects, std::size_t index) {
    const IntRect rect = rects[index];
    for (std::size_t later = index + 1; later < rects.size();) {
        const IntRect overlap = intersection(rect, rects[later]);
        if (overlap.isEmpty()) {
            ++later;
        } else if (rect.contains(rects[later])) {
            rects.removeUnordered(later);
        } else {
            appendRemainder(rect, overlap, rects);
            return false;
        }
    }
    return true;
}

} // namespace

void appendRemainder(IntRect whole, IntRect hole, GrowArray<IntRect>& output) {
    const IntRect top{whole.x1, whole.y1, whole.x2, hole.y1};
    const IntRect left{whole.x1, hole.y1, hole.x1, hole.y2};
    const IntRect right{hole.x2, hole.y1, whole.x2, hole.y2};
    const IntRect bottom{whole.x1, hole.y2, whole.x2, whole.y2};
    for (const IntRect part : {top, left, right, bottom})
        if (!part.isEmpty())
            output.append(part);
}

void makeDisjoint(GrowArray<IntRect>& input, GrowArray<IntRect>& output) {
    for (std::size_t index = 0; index < input.size(); ++index)
        if (hasPixels(input[index]) && survivesLaterRects(input, index))
            output.append(input[index]);
}

void splitIntoTiles(std::span<const IntRect> rects, IntPoint tileSize, GrowArray<IntRect>& output) {
    for (const IntRect rect : rects)
        for (int y = rect.y1; y < rect.y2; y += tileSize.y)
            for (int x = rect.x1; x < rect.x2; x += tileSize.x)
                output.append(intersection(IntRect::fromSize(x, y, tileSize.x, tileSize.y), rect));
}

} // namespace zandrel
