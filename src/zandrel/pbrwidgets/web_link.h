/// A web address that a widget opens when it is clicked.
#pragma once

namespace zandrel {

/// Hands the address to the default browser, and ignores a failure. Only Windows has one to hand it to.
void openLinkInBrowser(const char* url);

struct WebLink {
    const char* targetUrl = "https://example.com"; ///< Not copied.
    void (*linkOpener)(const char* url) = openLinkInBrowser;

    void openLink() const { linkOpener(targetUrl); }
};

} // namespace zandrel
