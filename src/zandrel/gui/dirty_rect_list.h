/// The pixels that need redrawing, as disjoint rectangles. Any thread may add to it.
///
/// Marking the same box again adds nothing, so the list stays short however long nobody takes from
/// it. Adding allocates only when the list outgrows the room it starts with.
#pragma once

#include "zandrel/core/grow_array.h"
#include "zandrel/core/lazy_lock.h"
#include "zandrel/graphics/geometry.h"

namespace zandrel {

class DirtyRectList {
public:
    DirtyRectList();

    /// The new rectangle stays whole, and the older ones are cut around it.
    void add(IntRect rect);

    /// Moves the rectangles to the end of `output`.
    void takeAll(GrowArray<IntRect>& output);

private:
    LazyLock lock;
    GrowArray<IntRect> rects;
};

} // namespace zandrel
