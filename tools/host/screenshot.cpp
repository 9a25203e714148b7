/*
 * Copies a window's client area into a bitmap in memory, converts it to RGB, encodes it as PNG and
 * writes that through `OutputFile`.
 */
#include "host/screenshot.h"

#include "host/output_file.h"
#include "mosaro/codecs/png.h"

#include <array>
#include <windows.h>

namespace host {
namespace {

mosaro::RasterImage capture(HWND window) {
    RECT area{};
    GetClientRect(window, &area);
    // The negative height puts the top row first, and 32-bit pixels leave no padding between rows,
    // so one pointer can walk the whole picture.
    const BITMAPINFO topDown{{sizeof(BITMAPINFOHEADER), area.right, -area.bottom, 1, 32, BI_RGB}};
    RGBQUAD* pixel = nullptr;
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap =
        CreateDIBSection(screen, &topDown, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixel), nullptr, 0);
    SelectObject(memory, bitmap);

    mosaro::RasterImage image;
    // GDI may batch its drawing, so it has to be flushed before the bitmap's memory is read
    // directly.
    if (bitmap != nullptr && BitBlt(memory, 0, 0, area.right, area.bottom, screen, 0, 0, SRCCOPY) &&
        GdiFlush())
        image = {mosaro::PixelFormat::rgb8, area.right, area.bottom};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x, ++pixel)
            image.row<std::array<BYTE, 3>>(y)[x] = {pixel->rgbRed, pixel->rgbGreen, pixel->rgbBlue};
    }
    // The bitmap is still selected into `memory`, and GDI cannot delete it until that context is
    // gone.
    DeleteDC(memory);
    DeleteObject(bitmap);
    ReleaseDC(window, screen);
    return image;
}

} // namespace

void saveScreenshot(void* window, const std::filesystem::path& path) {
    // Encoding in memory first means that a failed capture never touches the output file.
    mosaro::MemoryStream png;
    if (!mosaro::writePngImage(capture(static_cast<HWND>(window)), png))
        throw Failure{"the editor's window cannot be captured"};
    OutputFile file{path};
    file.write(std::as_bytes(png.bytes()));
    file.commit();
}

} // namespace host
