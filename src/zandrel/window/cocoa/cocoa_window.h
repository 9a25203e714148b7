/// A Cocoa view as an `IWindow`. Making the view, handling its events and drawing it are left to a
/// port to macOS. Main thread, with the object runtime loaded.
#pragma once

#include "zandrel/window/cocoa/system_table.h"
#include "zandrel/window/window.h"

namespace zandrel::cocoa {

class CocoaWindow final : public IWindow {
public:
    struct Objects {
        /// Both are given for a standalone window, and neither for a view inside the host's.
        Object* window = nullptr;
        Object* application = nullptr;
        Object* view = nullptr;
        /// May be null.
        Object* timer = nullptr;
    };

    /// Takes over the view and the timer, unless the window is standalone: then they go with the window.
    explicit CocoaWindow(const Objects& made) : objects{made} {}
    ~CocoaWindow() override;
    CocoaWindow(const CocoaWindow&) = delete;
    CocoaWindow& operator=(const CocoaWindow&) = delete;

    /// Only for a standalone window; inside a host, the events are the host's to pump.
    void pumpOneMessage() override;
    bool isClosed() const override { return closed; }
    std::int64_t currentTimeMs() const override;
    void* nativeHandle() const override;
    bool resizeTo(IntPoint size, bool alsoResizeParents) override;

private:
    bool isStandalone() const { return objects.window != nullptr; }

    const Objects objects;
    bool closed = false;
};

} // namespace zandrel::cocoa
