/// An owned block of raw bytes on the C heap.
#pragma once

#include "zandrel/core/fatal.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <memory>

namespace zandrel {

struct FreeHeapBlock {
    void operator()(std::byte* block) const { std::free(block); }
};

using HeapBlock = std::unique_ptr<std::byte, FreeHeapBlock>;

/// The block is never null afterwards, even for a size of 0. Running out of memory is fatal.
inline void reallocate(HeapBlock& block, std::size_t bytes) {
    block.reset(static_cast<std::byte*>(std::realloc(block.release(), std::max<std::size_t>(bytes, 1))));
    if (!block)
        fatalOutOfMemory();
}

[[nodiscard]] inline HeapBlock allocateHeapBlock(std::size_t bytes) {
    HeapBlock block;
    reallocate(block, bytes);
    return block;
}

} // namespace zandrel
