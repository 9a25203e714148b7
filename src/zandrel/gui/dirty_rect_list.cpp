#include "zandrel/gui/dirty_rect_list.h"

#include "zandrel/gui/box_list.h"

namespace zandrel {

DirtyRectList::DirtyRectList() {
    // The audio thread adds rectangles too, and should find the room ready.
    constexpr std::size_t initialCapacity = 256;
    rects.reserve(initialCapacity);
}

void DirtyRectList::add(IntRect rect) {
    if (rect.isEmpty())
        return;
    const std::lock_guard guard{lock};
    for (std::size_t index = 0; index < rects.size();) {
        const IntRect older = rects[index];
        if (older.contains(rect))
            return;
        const IntRect overlap = intersection(older, rect);
        if (overlap.isEmpty()) {
            ++index;
        } else {
            rects.removeUnordered(index);
            appendRemainder(older, overlap, rects);
        }
    }
    rects.append(rect);
}

void DirtyRectList::takeAll(GrowArray<IntRect>& output) {
    const std::lock_guard guard{lock};
    output.appendAll(rects);
    rects.clear();
}

} // namespace zandrel
