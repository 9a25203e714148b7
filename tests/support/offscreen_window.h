/// A window that exists only in memory and does nothing until it is told to. Its native handle is
/// its own address.
#pragma once

#include "zandrel/graphics/owned_image.h"
#include "zandrel/window/window.h"

namespace support {

class OffscreenWindow final : public zandrel::IWindow {
public:
    /// A `WindowFactory`.
    static zandrel::Owned<zandrel::IWindow> open(void* parent, zandrel::IWindowListener* listener,
                                                 zandrel::IntPoint size);

    OffscreenWindow(zandrel::IWindowListener& windowListener, zandrel::IntPoint size);

    void pumpOneMessage() override { tick(0.015); }
    bool isClosed() const override { return false; }
    std::int64_t currentTimeMs() const override { return static_cast<std::int64_t>(age * 1000); }
    void* nativeHandle() const override { return const_cast<OffscreenWindow*>(this); }
    bool resizeTo(zandrel::IntPoint size, bool alsoResizeParents) override;

    /// Animates, then paints. Returns the area that the listener reported as changed.
    zandrel::IntRect tick(double dt);

    /// What a user would see: as on a real screen, only the reported areas are ever updated.
    zandrel::ImageView<const zandrel::ColorRgba8> screen() const { return shown.view(); }

    zandrel::IWindowListener& listener;
    zandrel::WindowPixelFormat format = zandrel::WindowPixelFormat::rgba;
    bool refusesResizing = false;
    bool resizedParents = false; ///< What the last resize asked for.

private:
    zandrel::ImageView<const zandrel::ColorRgba8> framebuffer;
    zandrel::OwnedImage<zandrel::ColorRgba8> shown;
    double age = 0;
};

} // namespace support
