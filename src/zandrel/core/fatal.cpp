/*
 * Logs the reason first, because `abort` does not return.
 */
#include "zandrel/core/fatal.h"

#include "zandrel/core/debug_log.h"

#include <cstdlib>

namespace zandrel {

void fatal(const char* why) {
    debugLog("fatal: %s\n", why);
    std::abort();
}

void fatalOutOfMemory() {
    fatal("out of memory");
}

} // namespace zandrel
