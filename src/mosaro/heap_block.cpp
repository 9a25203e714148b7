#include "mosaro/heap_block.h"

#include <algorithm>
#include <tuple>

namespace mosaro {

HeapBlock allocateBlock(std::size_t size) {
    HeapBlock block;
    std::ignore = resizeBlock(block, size);
    return block;
}

bool resizeBlock(HeapBlock& block, std::size_t size) {
    std::uint8_t* const previous = block.release();
    // Asking for no bytes could free the block and look like a refusal.
    void* const resized = std::realloc(previous, std::max<std::size_t>(size, 1));
    block.reset(resized != nullptr ? static_cast<std::uint8_t*>(resized) : previous);
    return resized != nullptr;
}

} // namespace mosaro
