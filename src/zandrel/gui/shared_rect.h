/// A rectangle that one thread writes while any thread reads it, without a lock.
///
/// The two axes are stored one after the other, so a reader may pair the old extent of one with the
/// new extent of the other. That is still a well-formed rectangle, and good enough for marking an
/// element dirty: whoever moves an element marks its new box afterwards.
#pragma once

#include "zandrel/graphics/geometry.h"

#include <atomic>

namespace zandrel {

class SharedRect {
public:
    [[nodiscard]] IntRect load() const {
        const Extent x = horizontal.load();
        const Extent y = vertical.load();
        return {x.begin, y.begin, x.end, y.end};
    }

    void store(IntRect rect) {
        horizontal.store({rect.x1, rect.x2});
        vertical.store({rect.y1, rect.y2});
    }

private:
    struct alignas(8) Extent {
        int begin;
        int end;
    };

    std::atomic<Extent> horizontal{Extent{}};
    std::atomic<Extent> vertical{Extent{}};
};

} // namespace zandrel
