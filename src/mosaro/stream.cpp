/*
 * Reads and writes bytes in memory at a single `position`, which stays between 0 and the size of
 * `contents`. Writes go through `reserve`, which moves a borrowed stream into its own buffer.
 */
#include "mosaro/stream.h"

#include <algorithm>
#include <limits>

namespace mosaro {

std::size_t MemoryStream::readItems(void* buffer, std::size_t itemSize, std::size_t count) {
    // Only whole items count: with 10 bytes left and items of 4, two are read and 2 bytes remain.
    // The test for 0 avoids a division by zero.
    const std::size_t items = itemSize == 0 ? 0 : std::min(count, (contents.size() - position) / itemSize);
    std::copy_n(contents.data() + position, items * itemSize, static_cast<std::uint8_t*>(buffer));
    position += items * itemSize;
    return items;
}

std::size_t MemoryStream::writeItems(const void* buffer, std::size_t itemSize, std::size_t count) {
    const std::size_t end = position + itemSize * count;
    // Overwriting in the middle keeps the tail. As `capacity` is 0 while borrowing, even such a
    // write allocates.
    const std::size_t size = std::max(end, contents.size());
    if (end == position || !reserve(size)) {
        return 0;
    }
    std::copy_n(static_cast<const std::uint8_t*>(buffer), end - position, ownBuffer.get() + position);
    contents = {ownBuffer.get(), size};
    position = end;
    return count;
}

bool MemoryStream::reserve(std::size_t size) {
    if (size <= capacity) {
        return true;
    }
    // Must be asked before `resizeBlock` fills `ownBuffer`.
    const bool isBorrowed = !ownBuffer;
    const std::size_t grown = std::max(size, 2 * capacity + 1);
    if (!resizeBlock(ownBuffer, grown)) {
        return false;
    }
    if (isBorrowed) {
        std::ranges::copy(contents, ownBuffer.get());
    }
    capacity = grown;
    return true;
}

bool MemoryStream::seekTo(std::int32_t offset, SeekOrigin origin) {
    std::int64_t target = offset;
    if (origin != SeekOrigin::start) {
        target += static_cast<std::int64_t>(origin == SeekOrigin::end ? contents.size() : position);
    }
    // The end itself is a valid target, where reads yield nothing and writes append.
    if (target < 0 || target > std::ssize(contents)) {
        return false;
    }
    position = static_cast<std::size_t>(target);
    return true;
}

std::int32_t MemoryStream::tellPosition() const {
    constexpr std::size_t limit = std::numeric_limits<std::int32_t>::max();
    return position < limit ? static_cast<std::int32_t>(position) : -1;
}

} // namespace mosaro
