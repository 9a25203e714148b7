/*
 * Writes and reads 32-bit words one byte at a time, highest first. The little-endian versions swap
 * the bytes of the word and share that path.
 */
#include "zandrel/core/binary.h"

namespace zandrel {

void appendBigEndian32(Bytes& bytes, std::uint32_t value) {
    for (const int shift : {24, 16, 8, 0})
        bytes.append(static_cast<std::uint8_t>(value >> shift));
}

void appendLittleEndian32(Bytes& bytes, std::uint32_t value) {
    appendBigEndian32(bytes, __builtin_bswap32(value));
}

ByteView ByteCursor::take(std::size_t count) {
    // Must come before the cut: `first` and `subspan` require a count within the view.
    require(count <= remaining.size());
    if (hasFailed)
        return {};
    const ByteView taken = remaining.first(count);
    remaining = remaining.subspan(count);
    return taken;
}

std::uint32_t ByteCursor::takeBigEndian32() {
    std::uint32_t value = 0;
    // After a failure the view is empty, so the loop does not run and the word is 0.
    for (const std::uint8_t byte : take(sizeof value))
        value = value << 8 | byte;
    return value;
}

std::uint32_t ByteCursor::takeLittleEndian32() {
    return __builtin_bswap32(takeBigEndian32());
}

} // namespace zandrel
