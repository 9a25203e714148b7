/*
 * Turns colour stops into a lookup table. Changing the stops only marks it dirty; `buildLookup`
 * sorts them and fills the entries span by span.
 */
#include "zandrel/canvas/gradient.h"

#include "zandrel/core/sort.h"

#include <algorithm>

namespace zandrel {
namespace {

void interpolate(std::span<ColorRgba8> entries, ColorRgba8 from, ColorRgba8 to) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // `t` stays below 256, so `to` itself is left to the next span: four entries get 0, 64,
        // 128 and 192.
        const auto t = static_cast<int>(256 * i / entries.size());
        entries[i] = mapChannels(
            [t](int a, int b) { return static_cast<std::uint8_t>((a * (256 - t) + b * t) >> 8); }, from, to);
    }
}

} // namespace

void Gradient::clearStops() {
    stops.clear();
    dirty = true;
}

void Gradient::addStop(float position, ColorRgba8 color) {
    // Written so that NaN becomes 0 too.
    stops.append({color, position > 0.0f ? std::min(position, 1.0f) : 0.0f});
    dirty = true;
}

void Gradient::buildLookup() {
    sortStable(stops, sortScratch, [](Stop a, Stop b) { return a.position - b.position; });

    const std::span<ColorRgba8> entries{lookup};
    ColorRgba8 color = stops.empty() ? ColorRgba8{} : stops[0].color;
    std::size_t filled = 0;
    for (const Stop& stop : stops) {
        // Sorting and clamping keep `end` between `filled` and `lookupLength`. Stops at one
        // position give an empty span, hence a hard edge.
        const auto end = static_cast<std::size_t>(stop.position * lookupLength);
        interpolate(entries.subspan(filled, end - filled), color, stop.color);
        color = stop.color;
        filled = end;
    }
    std::ranges::fill(entries.subspan(filled), color);
    dirty = false;
}

} // namespace zandrel
