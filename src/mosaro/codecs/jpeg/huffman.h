/// Huffman tables, and the bit reader that decodes entropy-coded data with them.
#pragma once

#include "mosaro/codecs/jpeg/input.h"

#include <optional>

namespace mosaro::jpeg {

class HuffmanTable {
public:
    static constexpr int longestCode = 16;
    static constexpr int maxSymbols = 255;
    using CodeCounts = std::array<std::uint8_t, longestCode>;

    /// The low nibble of a symbol counts the extra bits that follow its code.
    struct alignas(4) Code {
        std::uint8_t symbol;
        std::uint8_t length;
        std::uint8_t lengthWithExtra;
    };

    /// `counts` add up to the number of symbols. Nothing when they ask for more codes than exist.
    static std::optional<HuffmanTable> buildHuffmanTable(const CodeCounts& counts,
                                                         std::span<const std::uint8_t> symbols);

    /// The code at the top of `bits`. One that the table lacks is symbol 0, which ends a block.
    Code find(std::uint64_t bits) const {
        const Code code = lookup[bits >> (64 - lookupBits)];
        if (code.length != 0) [[likely]] {
            return code;
        }
        return findLong(static_cast<int>(bits >> (64 - longestCode)));
    }

private:
    static constexpr int lookupBits = 10;

    Code findLong(int bits) const;

    std::array<Code, 1 << lookupBits> lookup{};
    std::array<std::uint8_t, maxSymbols> symbolsInOrder{};

    /// By code length: one past the last code, and what turns a code into its symbol's index.
    std::array<int, longestCode + 1> codeEnd{};
    std::array<int, longestCode + 1> indexOffset{};
};

/// A small value: a loop that works on a copy keeps it in registers.
class EntropyReader {
public:
    struct Coded {
        int symbol;
        int value; ///< The extra bits as a signed number; 0 when there are none.
    };

    /// Starts at the first byte that the header reader has not taken.
    explicit EntropyReader(Input& source) : input{&source} {}

    /// 0 to 16 bits.
    int entropyBits(int count) {
        refill();
        const int value = topBits(bits, count);
        consume(count);
        return value;
    }

    Coded decodeSymbolWithExtra(const HuffmanTable& table) {
        refill();
        const HuffmanTable::Code code = table.find(bits);
        const std::uint64_t extra = bits << code.length;
        consume(code.lengthWithExtra);

        // Extra bits that start with 0 are the ones' complement of a negative value's magnitude.
        const std::int64_t negative = static_cast<std::int64_t>(~extra) >> 63;
        const int magnitude = topBits(extra ^ static_cast<std::uint64_t>(negative), code.symbol & 15);
        return {code.symbol, static_cast<int>((magnitude ^ negative) - negative)};
    }

private:
    static int topBits(std::uint64_t word, int count) { return static_cast<int>(word >> 1 >> (63 - count)); }

    /// Makes sure of enough bits for the longest code and its extra bits.
    void refill() {
        if (validBits < 32) {
            bits |= std::uint64_t{input->entropyWord()} << (32 - validBits);
            validBits += 32;
        }
    }

    void consume(int count) {
        bits <<= count;
        validBits -= count;
    }

    Input* input;
    std::uint64_t bits = 0;
    int validBits = 0;
};

} // namespace mosaro::jpeg
