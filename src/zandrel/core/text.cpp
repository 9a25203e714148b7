#include "zandrel/core/text.h"

#include <cstdarg>
#include <cstdio>

namespace zandrel {

std::string_view copyText(std::span<char> buffer, std::string_view text) {
    if (buffer.empty())
        return {};
    const std::size_t length = text.copy(buffer.data(), buffer.size() - 1);
    buffer[length] = '\0';
    return {buffer.data(), length};
}

std::string_view formatText(std::span<char> buffer, const char* format, ...) {
    if (buffer.empty())
        return {};
    std::va_list arguments;
    va_start(arguments, format);
    if (std::vsnprintf(buffer.data(), buffer.size(), format, arguments) < 0)
        buffer.front() = '\0';
    va_end(arguments);
    return buffer.data();
}

} // namespace zandrel
