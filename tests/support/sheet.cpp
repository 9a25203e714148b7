/*
 * Enlarges a view into an opaque image, encodes it as PNG in memory and writes the bytes to the
 * sheet folder.
 */
#include "support/sheet.h"

#include "mosaro/codecs/png.h"

#include <fstream>
#include <stdexcept>

namespace support {

void saveSheet(zandrel::ImageView<const zandrel::ColorRgba8> view, const std::string& name, int zoom) {
    mosaro::RasterImage image{mosaro::PixelFormat::rgba8, view.width * zoom, view.height * zoom};
    for (int y = 0; y < image.height(); ++y) {
        // Integer division repeats pixels: at zoom 4, columns 0 to 3 show source column 0.
        for (int x = 0; x < image.width(); ++x)
            image.row<zandrel::ColorRgba8>(y)[x] = view.at(x / zoom, y / zoom).withAlpha(255);
    }
    mosaro::MemoryStream png;
    const bool encoded = writePngImage(image, png);

    std::ofstream file{SHEET_FOLDER "/" + name + ".png", std::ios::binary};
    // A folder that does not exist also ends here, since the stream fails to open.
    if (!encoded || !file.write(reinterpret_cast<const char*>(png.bytes().data()), std::ssize(png.bytes())))
        throw std::runtime_error{"cannot save the sheet " + name};
}

} // namespace support
