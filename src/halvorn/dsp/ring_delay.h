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
    /// Makes room for blocks of up to `maxFrames` items, delayed by `delayFrames`.
    /// The past starts out as zeros.
    void prepare(std::size_t delayFrames, std::size_t maxFrames) {
        delay = delayFrames;
        size = std::bit_ceil(delayFrames + maxFrames);
        writeIndex = 0;
        items.assign(2 * size, Item{});
    }

    /// Takes in `block` and returns it delayed. In memory, everything newer follows on from there,
    /// up to the end of `block` itself. Valid until the next call.
    std::span<const Item> process(std::span<const Item> block) {
        for (auto rest = block; !rest.empty();) {
            const std::size_t run = std::min(rest.size(), size - writeIndex);
            std::copy_n(rest.data(), run, items.data() + writeIndex);
            std::copy_n(rest.data(), run, items.data() + writeIndex + size);
            writeIndex = (writeIndex + run) & (size - 1);
            rest = rest.subspan(run);
        }
        return {items.data() + writeIndex + size - delay - block.size(), block.size()};
    }

private:
    zandrel::GrowArray<Item> items;
    std::size_t delay = 0;
    std::size_t size = 0;
    std::size_t writeIndex = 0;
};

} // namespace halvorn
