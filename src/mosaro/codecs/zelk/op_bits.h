/// Reads ops that do not keep to byte boundaries, most significant bit first.
#pragma once

#include "mosaro/codecs/byte_order.h"

namespace mosaro {

class OpBits {
public:
    explicit OpBits(std::span<const std::uint8_t> ops) : bytes{ops} {}

    /// Makes at least 56 bits available, which is more than any op has. Zeros follow the end.
    void startOp() {
        const std::size_t first = position / 8;
        if (first + sizeof window <= bytes.size()) [[likely]] {
            window = loadBigEndian<std::uint64_t>(&bytes[first]);
        } else {
            for (std::size_t i = first; i < first + sizeof window; ++i) {
                window = window << 8 | (i < bytes.size() ? bytes[i] : 0u);
            }
        }
        window <<= position % 8;
    }

    int peek(unsigned count) const { return static_cast<int>(window >> (64 - count)); }

    void skip(unsigned count) {
        window <<= count;
        position += count;
    }

    int read(unsigned count) {
        const int value = peek(count);
        skip(count);
        return value;
    }

    /// A two's-complement field.
    int readSigned(unsigned count) {
        const auto value = static_cast<int>(static_cast<std::int64_t>(window) >> (64 - count));
        skip(count);
        return value;
    }

    /// Whether bits beyond the end have been taken.
    bool overran() const { return position > bytes.size() * 8; }

private:
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
    std::uint64_t window = 0;
};

} // namespace mosaro
