#include "zandrel/pbrwidgets/web_link.h"

#include <windows.h>

#include <shellapi.h>

namespace zandrel {

void openLinkInBrowser(const char* url) {
    ShellExecuteA(nullptr, "open", url, nullptr, nullptr, SW_SHOWNORMAL);
}

} // namespace zandrel
