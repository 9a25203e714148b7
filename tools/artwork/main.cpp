/// Draws everything that the plug-in embeds from gfx/. The same sources always give the same bytes.

#include "artwork/bitmap_fonts.h"

#include <iostream>

namespace artwork {
namespace {

void writeBitmapFonts(const std::filesystem::path& folder) {
    const std::filesystem::path faces = "/usr/share/fonts/pc";
    writeFile(folder / "font_5x5.bin", drawTinyFont());
    writeFile(folder / "font_8x8.bin", traceTextModeFont(readFile(faces / "Px_IBM_CGA.ttf"), 8));
    writeFile(folder / "font_8x16.bin", traceTextModeFont(readFile(faces / "Px_IBM_VGA8.ttf"), 16));
}

} // namespace
} // namespace artwork

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: artwork FOLDER\n";
        return 2;
    }
    try {
        artwork::writeBitmapFonts(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "artwork: " << error.what() << '\n';
        return 1;
    }
}
