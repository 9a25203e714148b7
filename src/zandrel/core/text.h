/// Writing into the fixed text buffers that hosts hand over. A text is cut to fit and always
/// terminated; an empty buffer is left alone. Both functions return what they wrote.
#pragma once

#include <span>
#include <string_view>

namespace zandrel {

std::string_view copyText(std::span<char> buffer, std::string_view text);

[[gnu::format(printf, 2, 3)]] std::string_view formatText(std::span<char> buffer, const char* format, ...);

} // namespace zandrel
