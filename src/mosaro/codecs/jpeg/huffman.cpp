/*
 * Builds the tables for canonical Huffman codes, and finds the codes that are too long for the
 * direct lookup of ten bits.
 */
#include "mosaro/codecs/jpeg/huffman.h"

#include <algorithm>

namespace mosaro::jpeg {
namespace {

HuffmanTable::Code makeCode(std::uint8_t symbol, int length) {
    return {symbol, static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length + (symbol & 15))};
}

} // namespace

std::optional<HuffmanTable> HuffmanTable::buildHuffmanTable(const CodeCounts& counts,
                                                            std::span<const std::uint8_t> symbols) {
    HuffmanTable table;
    std::ranges::copy(symbols, table.symbolsInOrder.begin());
    int code = 0;
    int index = 0;
    // Codes of one length are consecutive, and doubling leads to the next length. After two codes
    // of length 2, 00 and 01, code is 2 and becomes 4, so length 3 starts at 100.
    for (int length = 1; length <= longestCode; ++length, code *= 2) {
        const int end = code + counts[length - 1];
        if (end > 1 << length) {
            return std::nullopt;
        }
        table.codeEnd[length] = end;
        table.indexOffset[length] = index - code;
        for (; code < end; ++code, ++index) {
            if (const int spareBits = lookupBits - length; spareBits >= 0) {
                // A short code owns every entry that begins with it: 100 fills the 128 entries
                // from 512 on.
                std::fill_n(&table.lookup[code << spareBits], 1 << spareBits,
                            makeCode(symbols[index], length));
            }
        }
    }
    return table;
}

HuffmanTable::Code HuffmanTable::findLong(int bits) const {
    for (int length = lookupBits + 1; length <= longestCode; ++length) {
        // No lower bound is needed: anything below this length's first code starts with a shorter
        // code, which would have matched already.
        const int code = bits >> (longestCode - length);
        if (code < codeEnd[length]) {
            return makeCode(symbolsInOrder[code + indexOffset[length]], length);
        }
    }
    return makeCode(0, longestCode);
}

} // namespace mosaro::jpeg
