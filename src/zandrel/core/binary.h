/// Writing and reading the 32-bit words of binary formats.
#pragma once

#include "zandrel/core/grow_array.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace zandrel {

using Bytes = GrowArray<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// Four characters as the big-endian word that spells them.
constexpr std::uint32_t fourCharacterCode(std::string_view characters) {
    std::uint32_t code = 0;
    for (const char character : characters)
        code = code << 8 | static_cast<std::uint8_t>(character);
    return code;
}

void appendBigEndian32(Bytes& bytes, std::uint32_t value);
void appendLittleEndian32(Bytes& bytes, std::uint32_t value);

/// A reading position in untrusted bytes. The first read past the end or failed check makes it
/// fail for good: from then on it yields zeros and empty views, so a reader need not test each step.
class ByteCursor {
public:
    explicit ByteCursor(ByteView bytes) : remaining{bytes} {}

    ByteView take(std::size_t count);
    std::uint32_t takeBigEndian32();
    std::uint32_t takeLittleEndian32();

    void require(bool condition) { hasFailed = hasFailed || !condition; }
    bool failed() const { return hasFailed; }

private:
    ByteView remaining;
    bool hasFailed = false;
};

} // namespace zandrel
