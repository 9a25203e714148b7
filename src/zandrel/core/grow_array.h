/// A growable array of plain values. Move-only, and used by one thread at a time.
///
/// Storage only ever grows, so an array that is cleared and refilled allocates only when it needs
/// more room than ever before. It is a contiguous range and converts to `std::span`.
#pragma once

#include "zandrel/core/aligned_block.h"
#include "zandrel/core/fatal.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>

namespace zandrel {

/// `Alignment` is that of the storage in bytes; 1 means whatever the C heap gives.
template <typename T, std::size_t Alignment = 1>
class GrowArray {
public:
    using value_type = T;

    GrowArray() = default;
    GrowArray(GrowArray&& other) noexcept { swap(other); }

    GrowArray& operator=(GrowArray&& other) noexcept {
        GrowArray{std::move(other)}.swap(*this);
        return *this;
    }

    ~GrowArray() {
        static_assert(std::is_trivially_copyable_v<T>, "elements are moved with memory copies");
        static_assert(alignof(T) <= std::max(Alignment, alignof(std::max_align_t)));
        freeAlignedBlock(items, Alignment);
    }

    std::size_t size() const { return count; }
    std::size_t capacity() const { return room; }
    bool empty() const { return count == 0; }

    T* data() { return items; }
    T* begin() { return items; }
    T* end() { return items + count; }
    T& back() { return items[count - 1]; }
    T& operator[](std::size_t index) { return items[index]; }

    const T* data() const { return items; }
    const T* begin() const { return items; }
    const T* end() const { return items + count; }
    const T& back() const { return items[count - 1]; }
    const T& operator[](std::size_t index) const { return items[index]; }

    /// Takes its argument by value, so it may be one of the array's own elements.
    void append(T item) {
        growFor(count + 1);
        std::construct_at(items + count++, item);
    }

    /// `more` must not be part of this array.
    void appendAll(std::span<const T> more) {
        growFor(count + more.size());
        std::uninitialized_copy(more.begin(), more.end(), end());
        count += more.size();
    }

    void removeLast() { --count; }

    /// Moves the last element into the gap.
    void removeUnordered(std::size_t index) { items[index] = items[--count]; }

    void clear() { count = 0; }

    /// Grows the storage to exactly `wanted` elements when it holds fewer.
    void reserve(std::size_t wanted) {
        if (wanted <= room)
            return;
        if (wanted > SIZE_MAX / itemBytes)
            fatalOutOfMemory();
        items = static_cast<T*>(resizeAlignedBlock(items, wanted * itemBytes, Alignment));
        room = wanted;
    }

    /// Elements beyond the old size become `fill`.
    void resize(std::size_t newSize, T fill = T{}) {
        reserve(newSize);
        if (newSize > count)
            std::uninitialized_fill(end(), items + newSize, fill);
        count = newSize;
    }

    /// Makes the array `newSize` copies of `fill`.
    void assign(std::size_t newSize, T fill) {
        clear();
        resize(newSize, fill);
    }

    void swap(GrowArray& other) noexcept {
        std::swap(items, other.items);
        std::swap(count, other.count);
        std::swap(room, other.room);
    }

private:
    static constexpr std::size_t itemBytes = sizeof(T[1]);
    static constexpr std::size_t smallArrayBytes = 4096;

    /// Small arrays triple; large ones grow by five eighths, which bounds their waste.
    void growFor(std::size_t needed) {
        if (needed > room)
            reserve(needed * itemBytes <= smallArrayBytes ? needed * 3 : needed + needed / 2 + needed / 8);
    }

    T* items = nullptr;
    std::size_t count = 0;
    std::size_t room = 0;
};

} // namespace zandrel
