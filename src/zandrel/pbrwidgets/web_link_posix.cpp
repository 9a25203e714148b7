#include "zandrel/core/debug_log.h"
#include "zandrel/pbrwidgets/web_link.h"

namespace zandrel {

void openLinkInBrowser(const char* url) {
    debugLog("no browser in which to open %s", url);
}

} // namespace zandrel
