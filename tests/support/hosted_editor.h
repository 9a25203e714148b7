/// A plug-in's editor in a real window of the host's, worked by window messages. Windows only.
#pragma once

#include "support/product.h"
#include "zandrel/graphics/owned_image.h"

#include <functional>

namespace support {

class HostedEditor {
public:
    using IntPoint = zandrel::IntPoint;

    /// Makes the host's window, large enough for any size. Its end does not tell the plug-in anything.
    explicit HostedEditor(const Plug& hosted);
    ~HostedEditor() { destroyFrame(); }
    HostedEditor(const HostedEditor&) = delete;
    HostedEditor& operator=(const HostedEditor&) = delete;

    void open();
    void close() { plug.dispatch(flp::PlugRequest::showEditor); }
    void destroyFrame();

    /// Of the window that was opened last.
    [[nodiscard]] bool exists() const;
    [[nodiscard]] IntPoint size() const;
    [[nodiscard]] zandrel::OwnedImage<zandrel::ColorRgba8> picture() const;

    void press(IntPoint point);

    /// Afterwards the pointer has left the window.
    void drag(IntPoint from, IntPoint to);
    void dragGripTo(IntPoint newSize);

    /// Lets time pass in a single step, by default enough to finish every animation, and paints.
    void settle(double seconds = 0.7);

    /// Runs the message loop until `condition` holds; false when it does not within a generous time.
    bool runUntil(const std::function<bool()>& condition);

private:
    void send(unsigned message, unsigned keys, IntPoint point = {});

    const Plug& plug;
    void* frame;
    void* window = nullptr;
};

} // namespace support
