/// A delay line that is written and read a block at a time.
///
/// Every item is stored twice, one ring length apart, so that any stretch of the past is a single
/// contiguous span. Only `prepare` allocates; use it from one thread at a time.
#pragma once

#include "zandrel/core/grow_array.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <span>

namespace halvorn {

template <typename Item>
class RingDelay {
public:
    /// Makes room for blocks of up to `maxFrames` items, delayed by up to `delayFrames`.
    /// The past starts out as zeros.
    void prepare(std::size_t delayFrames, std::size_t maxFrames) {
        delay = delayFrames;
        size = std::bit_ceil(delayFrames + maxFrames);
        writeIndex = 0;
        items.assign(2 * size, Item{});
    }

    void write(std::span<const Item> block) {
        while (!block.empty()) {
            const auto run = block.first(std::min(block.size(), size - writeIndex));
            std::ranges::copy(run, items.data() + writeIndex);
            std::ranges::copy(run, items.data() + writeIndex + size);
            writeIndex = (writeIndex + run.size()) & (size - 1);
            block = block.subspan(run.size());
        }
    }

    /// The last `frames` items as they were `delayFrames` earlier. Valid until the next write.
    std::span<const Item> tap(std::size_t delayFrames, std::size_t frames) const {
        return {items.data() + writeIndex + size - delayFrames - frames, frames};
    }

    /// Writes `block` and returns it at the full delay. Valid until the next write.
    std::span<const Item> process(std::span<const Item> block) {
        write(block);
        return tap(delay, block.size());
    }

private:
    zandrel::GrowArray<Item> items;
    std::size_t delay = 0;
    std::size_t size = 0;
    std::size_t writeIndex = 0;
};

} // namespace halvorn
