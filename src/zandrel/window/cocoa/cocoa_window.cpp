#include "zandrel/window/cocoa/cocoa_window.h"

#include "zandrel/core/numeric.h"
#include "zandrel/window/cocoa/messages.h"

namespace zandrel::cocoa {
namespace {

constexpr std::uint64_t allEvents = ~std::uint64_t{0};
constexpr double millisecondsPerSecond = 1000;

struct FrameSize {
    double width;
    double height;
};

} // namespace

CocoaWindow::~CocoaWindow() {
    if (isStandalone())
        return;
    // The view may call back while it is being taken down.
    closed = true;
    if (objects.timer != nullptr)
        send(objects.timer, "invalidate");
    send(objects.view, "removeFromSuperview");
    send(objects.view, "release");
}

void CocoaWindow::pumpOneMessage() {
    if (!isStandalone())
        fatal("only a standalone window pumps its own events");
    send(objects.application,
         "sendEvent:", send<Object*>(objects.window, "nextEventMatchingMask:", allEvents));
}

std::int64_t CocoaWindow::currentTimeMs() const {
    const auto seconds = send<double>(classNamed("NSDate"), "timeIntervalSinceReferenceDate");
    return saturatingCast<std::int64_t>(seconds * millisecondsPerSecond);
}

void* CocoaWindow::nativeHandle() const {
    return isStandalone() ? send<Object*>(objects.window, "contentView") : objects.view;
}

bool CocoaWindow::resizeTo(IntPoint size, bool /*alsoResizeParents*/) {
    send(objects.view, "setFrameSize:", FrameSize{static_cast<double>(size.x), static_cast<double>(size.y)});
    return true;
}

} // namespace zandrel::cocoa
