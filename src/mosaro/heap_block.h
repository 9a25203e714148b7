/// Owned blocks of the C heap. Sizes come from files, so a refusal is an ordinary answer here:
/// an empty block, never an exception or a stop.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace mosaro {

struct HeapBlockDeleter {
    void operator()(void* block) const { std::free(block); }
};

template <typename T>
using HeapArray = std::unique_ptr<T[], HeapBlockDeleter>;

/// Whoever releases one frees it with `std::free`.
using HeapBlock = HeapArray<std::uint8_t>;

/// `count` plain values, all zero.
template <typename T = std::uint8_t>
HeapArray<T> allocateZeroed(std::size_t count) {
    return HeapArray<T>{static_cast<T*>(std::calloc(std::max<std::size_t>(count, 1), sizeof(T)))};
}

/// Bytes that the caller will write before anyone reads them.
HeapBlock allocateBlock(std::size_t size);

/// Keeps the contents that still fit. A refusal leaves the block as it was.
[[nodiscard]] bool resizeBlock(HeapBlock& block, std::size_t size);

} // namespace mosaro
