/*
 * Derives the areas of each stage from the dirty ones: drawing leads to lighting, and lighting
 * together with raw changes leads to showing. Each step fills the scratch list, then merges it
 * into its result.
 */
#include "zandrel/gui/redraw_areas.h"

#include "zandrel/gui/box_list.h"

namespace zandrel {

void RedrawAreas::collectDirtyAreas(DirtyRectList& rawDirty, DirtyRectList& pbrDirty, IntRect guiBounds) {
    rawDirty.takeAll(rawDirtyRects);
    pbrDirty.takeAll(pbrDirtyRects);
    computeRedrawAreas(guiBounds);
}

void RedrawAreas::clear() {
    rawDirtyRects.clear();
    pbrDirtyRects.clear();
    recompositeRects.clear();
    recomposeRects.clear();
}

void RedrawAreas::computeRedrawAreas(IntRect guiBounds) {
    appendGrown(rawDirtyRects, 0, guiBounds);
    mergeInto(rawDirtyRects);

    appendGrown(pbrDirtyRects, 0, guiBounds);
    mergeInto(pbrDirtyRects);

    // The grown areas go to a list of their own. Growing the drawn areas themselves would widen
    // them again at every collection.
    appendGrown(pbrDirtyRects, pbrDirtyMargin, guiBounds);
    mergeInto(recompositeRects);

    mergeScratch.appendAll(recompositeRects);
    mergeScratch.appendAll(rawDirtyRects);
    mergeInto(recomposeRects);
}

void RedrawAreas::appendGrown(std::span<const IntRect> rects, int margin, IntRect guiBounds) {
    for (const IntRect rect : rects)
        mergeScratch.append(intersection(
            {rect.x1 - margin, rect.y1 - margin, rect.x2 + margin, rect.y2 + margin}, guiBounds));
}

/// Replaces `result` with the disjoint form of the scratch list, and empties that.
void RedrawAreas::mergeInto(GrowArray<IntRect>& result) {
    // The result may also have been the source, so its areas must already be in the scratch list.
    result.clear();
    makeDisjoint(mergeScratch, result);
    mergeScratch.clear();
}

} // namespace zandrel
