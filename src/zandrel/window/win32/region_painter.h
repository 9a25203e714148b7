/// Answers a paint message by copying the window's invalid rectangles from a framebuffer.
#pragma once

#include "zandrel/core/grow_array.h"
#include "zandrel/graphics/image_view.h"

#include <windows.h>

#include <span>
#include <string_view>

namespace zandrel {

/// The process in which a host runs plug-ins apart from itself. It names what it wants painted in the
/// device context's clip region.
[[nodiscard]] constexpr bool isBridgeExecutable(std::string_view path) {
    return path.ends_with("ilbridge.exe");
}

class RegionPainter {
public:
    RegionPainter();
    ~RegionPainter();

    RegionPainter(const RegionPainter&) = delete;
    RegionPainter& operator=(const RegionPainter&) = delete;

    /// The framebuffer's bytes are in the order blue, green, red, alpha.
    void paint(HWND window, ImageView<const ColorRgba8> framebuffer);

private:
    std::span<const RECT> rectanglesOf(HRGN region);

    HRGN updateRegion = CreateRectRgn(0, 0, 0, 0);
    HRGN clipRegion = CreateRectRgn(0, 0, 0, 0);
    bool isBridgeHost = false;
    GrowArray<std::byte> regionData;
};

} // namespace zandrel
