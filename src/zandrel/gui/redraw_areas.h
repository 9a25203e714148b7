/// What the next frame has to redo at each of its stages, in editor coordinates.
///
/// Areas pile up over the ticks until a frame clears them. Each list is disjoint and inside the
/// editor, and keeps its storage from frame to frame.
#pragma once

#include "zandrel/gui/dirty_rect_list.h"

#include <span>

namespace zandrel {

class RedrawAreas {
public:
    /// The light at a pixel depends on the depth around it, so a change of the maps is lit again
    /// this many pixels further out.
    int pbrDirtyMargin = 20;

    /// Takes over what has been marked dirty.
    void collectDirtyAreas(DirtyRectList& rawDirty, DirtyRectList& pbrDirty, IntRect guiBounds);

    void clear();

    /// Where the maps are drawn.
    [[nodiscard]] std::span<const IntRect> toDraw() const { return pbrDirtyRects; }

    /// Where the maps are lit.
    [[nodiscard]] std::span<const IntRect> toLight() const { return recompositeRects; }

    /// Where the raw layer is drawn over the lit picture and the result is shown.
    [[nodiscard]] std::span<const IntRect> toShow() const { return recomposeRects; }

private:
    void computeRedrawAreas(IntRect guiBounds);
    void appendGrown(std::span<const IntRect> rects, int margin, IntRect guiBounds);
    void mergeInto(GrowArray<IntRect>& result);

    GrowArray<IntRect> rawDirtyRects;
    GrowArray<IntRect> pbrDirtyRects;
    GrowArray<IntRect> recompositeRects;
    GrowArray<IntRect> recomposeRects;
    GrowArray<IntRect> mergeScratch;
};

} // namespace zandrel
