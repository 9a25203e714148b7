/*
 * Decodes UTF-8 one code point at a time: the lead byte's leading ones give the length, each
 * continuation byte adds six bits, and the result is checked last.
 */
#include "zandrel/graphics/utf8.h"

#include <array>
#include <bit>

namespace zandrel {

char32_t takeCodePoint(std::string_view& text) {
    const auto nextByte = [&text] { return static_cast<unsigned char>(text.front()); };

    const unsigned char lead = nextByte();
    text.remove_prefix(1);
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0)
        return lead;
    // One leading one marks a stray continuation byte; five or more start no valid sequence.
    if (length == 1 || length > 4)
        return replacementCharacter;

    char32_t codePoint = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (text.empty() || std::countl_one(nextByte()) != 1)
            return replacementCharacter;
        codePoint = codePoint << 6 | (nextByte() & 0x3Fu);
        text.remove_prefix(1);
    }

    // Catches overlong forms: 0xC0 0x80 decodes to 0, below the 0x80 that two bytes must reach.
    constexpr std::array<char32_t, 5> smallestOfLength{0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return codePoint < smallestOfLength[length] || codePoint > 0x10FFFF || isSurrogate ? replacementCharacter
                                                                                       : codePoint;
}

} // namespace zandrel
