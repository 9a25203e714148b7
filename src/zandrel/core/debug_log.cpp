/*
 * Formats into a fixed stack buffer, so it needs no heap block of its own; `vsnprintf` cuts longer
 * text and still ends it with a zero.
 */
#include "zandrel/core/debug_log.h"

#include "zandrel/core/os/os.h"

#include <array>
#include <cstdarg>
#include <cstdio>

namespace zandrel {

void debugLog(const char* format, ...) {
    std::array<char, 256> message{};
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message.data(), message.size(), format, arguments);
    va_end(arguments);
    os::writeToDebugger(message.data());
}

} // namespace zandrel
