/*
 * Resizes and frees heap blocks in two layouts, chosen by alignment. Alignment 1 goes straight to
 * the C heap; any other puts a header just before the aligned start. Later calls find the header
 * from the block's address, so a block must come back with the alignment it was made with.
 */
#include "zandrel/core/aligned_block.h"

#include "zandrel/core/fatal.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace zandrel {
namespace {

/// Stands just before the aligned start; copied as bytes because small alignments leave it unaligned.
struct Header {
    // The size at allocation. A resize that returns the same block leaves it unchanged, so it
    // tells the capacity, not the latest request.
    std::size_t size;
    void* raw;
};

// Keeps the sums in `rawSizeFor` and the product with `shrinkRatio` from overflowing.
constexpr std::size_t largestBlockBytes = PTRDIFF_MAX / 8;
constexpr std::size_t shrinkRatio = 4;

Header headerOf(const void* block) {
    Header header{};
    std::memcpy(&header, static_cast<const std::byte*>(block) - sizeof header, sizeof header);
    return header;
}

std::size_t rawSizeFor(std::size_t size, std::size_t alignment) {
    return size + sizeof(Header) + alignment - 1;
}

void* allocateAligned(std::size_t size, std::size_t alignment) {
    const Header header{size, std::malloc(rawSizeFor(size, alignment))};
    if (header.raw == nullptr)
        fatalOutOfMemory();
    // With a 16-byte header and alignment 64, raw address 1040 gives 1040 + 16 + 63 = 1119. Taking
    // off 1119 % 64 = 31 puts the start at 1088 and the header at 1072.
    std::byte* start = static_cast<std::byte*>(header.raw) + sizeof header + alignment - 1;
    start -= reinterpret_cast<std::uintptr_t>(start) % alignment;
    std::memcpy(start - sizeof header, &header, sizeof header);
    return start;
}

void* resizePlain(void* block, std::size_t size) {
    // `realloc` may return null for size 0, which would pass for running out of memory.
    if (size == 0) {
        std::free(block);
        return nullptr;
    }
    void* resized = std::realloc(block, size);
    if (resized == nullptr)
        fatalOutOfMemory();
    return resized;
}

} // namespace

void* resizeAlignedBlock(void* block, std::size_t size, std::size_t alignment) {
    if (size > largestBlockBytes)
        fatalOutOfMemory();
    if (alignment == 1)
        return resizePlain(block, size);
    if (block == nullptr)
        return allocateAligned(size, alignment);

    const Header old = headerOf(block);
    const std::size_t held = rawSizeFor(old.size, alignment);
    const std::size_t wanted = rawSizeFor(size, alignment);
    // With a 16-byte header and alignment 16, a block made for 1000 bytes holds 1031. A request
    // for 227 wants 258 and stays, as 1031 < 1032; one for 226 moves.
    if (wanted <= held && held < shrinkRatio * wanted)
        return block;

    void* moved = allocateAligned(size, alignment);
    std::memcpy(moved, block, std::min(old.size, size));
    std::free(old.raw);
    return moved;
}

void freeAlignedBlock(void* block, std::size_t alignment) {
    if (block != nullptr)
        std::free(alignment == 1 ? block : headerOf(block).raw);
}

} // namespace zandrel
