#pragma once

namespace zandrel {

/// Sends a printf-style message of at most 255 characters to the debugger. Any thread.
[[gnu::format(printf, 1, 2)]] void debugLog(const char* format, ...);

} // namespace zandrel
