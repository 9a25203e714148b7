/// Colour stops and the table of colours made from them. One thread uses a gradient at a time.
#pragma once

#include "zandrel/core/grow_array.h"
#include "zandrel/graphics/color.h"

#include <array>

namespace zandrel {

class Gradient {
public:
    static constexpr int lookupLength = 256;
    using LookupTable = std::array<ColorRgba8, lookupLength>;

    [[nodiscard]] int stopCount() const { return static_cast<int>(stops.size()); }
    [[nodiscard]] bool isDirty() const { return dirty; }

    /// Keeps the storage, so adding as many stops again allocates nothing.
    void clearStops();

    /// `position` is clamped to 0..1. Stops may come in any order; two at one position make a hard step.
    void addStop(float position, ColorRgba8 color);

    /// Rebuilt only after the stops have changed. Without stops it is transparent black.
    [[nodiscard]] const LookupTable& lookupTable() {
        if (dirty)
            buildLookup();
        return lookup;
    }

private:
    struct Stop {
        ColorRgba8 color;
        float position;
    };

    void buildLookup();

    GrowArray<Stop> stops;
    GrowArray<Stop> sortScratch;
    LookupTable lookup{};
    bool dirty = true;
};

} // namespace zandrel
