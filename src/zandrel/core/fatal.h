/// Stopping the process. This is for states that cannot happen, never for bad input.
#pragma once

namespace zandrel {

/// Tells the debugger why, then aborts.
[[noreturn]] void fatal(const char* why);

[[noreturn]] void fatalOutOfMemory();

} // namespace zandrel
