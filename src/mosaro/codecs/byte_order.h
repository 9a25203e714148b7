/// Unsigned fields and signatures of files, at any alignment. The caller checks that a field is there.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace mosaro {

static_assert(std::endian::native == std::endian::little);

template <typename Uint>
Uint swapBytes(Uint value) {
    return static_cast<Uint>(__builtin_bswap64(value) >> (64 - 8 * sizeof(Uint)));
}

template <typename Uint>
Uint loadLittleEndian(const std::uint8_t* bytes) {
    Uint value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

template <typename Uint>
Uint loadBigEndian(const std::uint8_t* bytes) {
    return swapBytes(loadLittleEndian<Uint>(bytes));
}

/// Answers the end of what it wrote.
template <typename Uint>
std::uint8_t* storeBigEndian(std::uint8_t* bytes, Uint value) {
    const Uint swapped = swapBytes(value);
    std::memcpy(bytes, &swapped, sizeof swapped);
    return bytes + sizeof swapped;
}

inline bool hasPrefix(std::span<const std::uint8_t> bytes, std::string_view prefix) {
    return std::string_view{reinterpret_cast<const char*>(bytes.data()), bytes.size()}.starts_with(prefix);
}

} // namespace mosaro
