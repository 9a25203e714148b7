#include "zandrel/window/win32/region_painter.h"

#include <array>

namespace zandrel {
namespace {

BITMAPINFO describe(ImageView<const ColorRgba8> framebuffer) {
    constexpr LONG resolution = 72;
    return {.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                          .biWidth = framebuffer.width,
                          .biHeight = -framebuffer.height, // Negative for rows that run from the top down.
                          .biPlanes = 1,
                          .biBitCount = 32,
                          .biCompression = BI_RGB,
                          .biSizeImage = static_cast<DWORD>(framebuffer.height * framebuffer.pitch),
                          .biXPelsPerMeter = resolution,
                          .biYPelsPerMeter = resolution}};
}

} // namespace

RegionPainter::RegionPainter() {
    std::array<char, 256> path{};
    const DWORD length = GetModuleFileNameA(nullptr, path.data(), path.size());
    isBridgeHost = isBridgeExecutable({path.data(), length});
}

RegionPainter::~RegionPainter() {
    DeleteObject(updateRegion);
    DeleteObject(clipRegion);
}

void RegionPainter::paint(HWND window, ImageView<const ColorRgba8> framebuffer) {
    // BeginPaint empties the update region, so it is read first.
    GetUpdateRgn(window, updateRegion, FALSE);
    PAINTSTRUCT painting;
    HDC device = BeginPaint(window, &painting);
    const bool usesClipRegion = isBridgeHost && GetClipRgn(device, clipRegion) == 1;

    const BITMAPINFO bitmap = describe(framebuffer);
    for (const RECT& rect : rectanglesOf(usesClipRegion ? clipRegion : updateRegion)) {
        const IntRect area =
            intersection({rect.left, rect.top, rect.right, rect.bottom}, framebuffer.bounds());
        if (!area.isEmpty())
            SetDIBitsToDevice(device, area.x1, area.y1, area.width(), area.height(), area.x1,
                              framebuffer.height - area.y2, 0, framebuffer.height, framebuffer.pixels,
                              &bitmap, DIB_RGB_COLORS);
    }
    EndPaint(window, &painting);
}

std::span<const RECT> RegionPainter::rectanglesOf(HRGN region) {
    const DWORD bytes = GetRegionData(region, 0, nullptr);
    // A process that has run out of drawing objects gave us no region.
    if (bytes == 0)
        return {};
    regionData.resize(bytes);
    auto* const data = reinterpret_cast<RGNDATA*>(regionData.data());
    if (GetRegionData(region, bytes, data) != bytes)
        fatal("a region changed while it was read");
    return {reinterpret_cast<const RECT*>(regionData.data() + sizeof data->rdh), data->rdh.nCount};
}

} // namespace zandrel
