/// Raw memory at a chosen alignment: a power of two, where 1 means a plain C heap block.
/// A block keeps one alignment for life. Running out of memory is fatal.
#pragma once

#include <cstddef>

namespace zandrel {

/// Makes `block` (or null) hold `size` bytes, keeping its contents as far as they fit. An aligned
/// block stays where it is until it must grow or the request falls to a quarter of what it holds.
[[nodiscard]] void* resizeAlignedBlock(void* block, std::size_t size, std::size_t alignment);

/// Accepts null.
void freeAlignedBlock(void* block, std::size_t alignment);

} // namespace zandrel
