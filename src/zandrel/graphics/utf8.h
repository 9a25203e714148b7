/// UTF-8 decoding that accepts any bytes.
#pragma once

#include <string_view>

namespace zandrel {

constexpr char32_t replacementCharacter = 0xFFFD;

/// Removes the first code point from a text that is not empty, and returns it. An invalid sequence gives
/// `replacementCharacter` and never swallows a byte that could start the next one.
[[nodiscard]] char32_t takeCodePoint(std::string_view& text);

} // namespace zandrel
