/*
 * Answers which sizes an editor may take, for four kinds of policy. A requested size is turned
 * into scales relative to the default size, an allowed scale is chosen, and the default is
 * multiplied by it. Free sizes skip the scales and are clamped in pixels. The choice from a list
 * is a search for the lowest cost, and the helpers differ only in their cost.
 */
#include "zandrel/gui/size_policy.h"

#include "zandrel/core/numeric.h"

#include <cmath>
#include <cstdint>

namespace zandrel {
namespace {

template <typename Number>
Number raiseThenLower(Number value, Number lowest, Number highest) {
    // The upper bound is applied last, so it wins if the two bounds ever cross.
    return std::min(highest, std::max(lowest, value));
}

IntPoint scaleEvenly(IntPoint size, float scale) {
    return scaleSize(size, scale, scale);
}

FloatPoint ratio(FloatPoint size, IntPoint defaultSize) {
    const FloatPoint unit = toFloat(defaultSize);
    return {size.x / unit.x, size.y / unit.y};
}

/// The first of the scales with the lowest cost.
template <typename Cost>
float cheapest(const ScaleList& scales, Cost cost) {
    // The list must not be empty, as there would be no minimum to return.
    return std::ranges::min(scales.all(), {}, cost);
}

float closestScale(const ScaleList& scales, float wanted) {
    return cheapest(scales, [wanted](float scale) { return std::abs(scale - wanted); });
}

/// The largest scale up to `limit` or, when there is none, the smallest one.
float largestScaleWithin(const ScaleList& scales, float limit) {
    return cheapest(scales, [limit](float scale) {
        // Pairs compare their first part first, so a scale within the limit beats any above it.
        // With 1, 1.5 and 2 and a limit of 1.8, 1.5 wins although 2 is closer.
        return std::pair{scale > limit, std::abs(limit - scale)};
    });
}

/// The scale whose size leaves the least of `room` unused or, when none fits, the first one.
float bestFittingScale(const ScaleList& scales, IntPoint defaultSize, IntPoint room) {
    return cheapest(scales, [&](float scale) {
        const IntPoint size = scaleEvenly(defaultSize, scale);
        const bool fits = size.x <= room.x && size.y <= room.y;
        // A default of 400 by 300 in a room of 900 by 700 costs 900 at scale 1 and 200 at scale 2,
        // so 2 wins. The sum is made in 64 bits to keep it from overflowing.
        return fits ? std::int64_t{room.x} - size.x + room.y - size.y : INT64_MAX;
    });
}

} // namespace

IntPoint scaleSize(IntPoint size, float scaleX, float scaleY) {
    const FloatPoint exact = toFloat(size);
    return {nearest(exact.x * scaleX), nearest(exact.y * scaleY)};
}

bool SizePolicy::allowsResizing() const {
    switch (kind) {
    case Kind::continuousScale:
    case Kind::freeSize: return true;
    case Kind::listedScales: return scalesX.all().size() > 1;
    case Kind::separateScales: return scalesX.all().size() > 1 && scalesY.all().size() > 1;
    }
    fatal("unknown size policy");
}

IntPoint SizePolicy::nearestAllowedSize(IntPoint size) const {
    const FloatPoint wanted = ratio(toFloat(size), defaultSize);
    // One scale has to serve both axes, so twice the width at the default height asks for 1.5.
    const float mean = (wanted.y + wanted.x) * 0.5f;
    switch (kind) {
    case Kind::continuousScale: return scaleEvenly(defaultSize, raiseThenLower(mean, minScale, maxScale));
    case Kind::listedScales: return scaleEvenly(defaultSize, closestScale(scalesX, mean));
    case Kind::freeSize:
        return {raiseThenLower(size.x, minSize.x, maxSize.x), raiseThenLower(size.y, minSize.y, maxSize.y)};
    case Kind::separateScales:
        return scaleSize(defaultSize, closestScale(scalesX, wanted.x), closestScale(scalesY, wanted.y));
    }
    fatal("unknown size policy");
}

IntPoint SizePolicy::largestFittingSize(IntPoint size) const {
    switch (kind) {
    case Kind::continuousScale: {
        const FloatPoint limit = ratio(toFloat(size), defaultSize);
        // The tighter axis sets the limit, but the minimum scale still holds, so the result can be
        // larger than the room.
        return scaleEvenly(defaultSize, raiseThenLower(std::min(limit.x, limit.y), minScale, maxScale));
    }
    case Kind::listedScales: return scaleEvenly(defaultSize, bestFittingScale(scalesX, defaultSize, size));
    case Kind::freeSize: return nearestAllowedSize(size);
    case Kind::separateScales: {
        // The half pixel lets in a scale whose size only fits once it is rounded.
        const FloatPoint limit = ratio(toFloat(size) + FloatPoint{0.5f, 0.5f}, defaultSize);
        // A default width of 101 at scale 1.25 is 126.25, shown as 126. A room of 126 gives 126.5
        // / 101, about 1.252, which admits that scale; 126 / 101 would fall short of it.
        return scaleSize(defaultSize, largestScaleWithin(scalesX, limit.x),
                         largestScaleWithin(scalesY, limit.y));
    }
    }
    fatal("unknown size policy");
}

} // namespace zandrel
