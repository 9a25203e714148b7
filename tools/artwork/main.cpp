/// Draws everything that the plug-in embeds from gfx/. The same sources always give the same bytes.

#include "artwork/background.h"
#include "artwork/bitmap_fonts.h"
#include "artwork/pictures.h"
#include "artwork/small_pictures.h"

#include <iostream>

namespace artwork {
namespace {

// The second argument of traceTextModeFont matches the glyph height in the file name, 8 or 16,
// while the tiny font is drawn without any input file.
void writeBitmapFonts(const std::filesystem::path& folder) {
    const std::filesystem::path faces = "/usr/share/fonts/pc";
    writeFile(folder / "font_5x5.bin", drawTinyFont());
    writeFile(folder / "font_8x8.bin", traceTextModeFont(readFile(faces / "Px_IBM_CGA.ttf"), 8));
    writeFile(folder / "font_8x16.bin", traceTextModeFont(readFile(faces / "Px_IBM_VGA8.ttf"), 16));
}

void writePictures(const std::filesystem::path& folder) {
    // The four files below encode layers of this one surface, so they share its size and line up
    // pixel for pixel.
    const Surface background =
        drawBackground(readFile("/usr/share/fonts/opentype/league-spartan/LeagueSpartan-SemiBold.otf"));
    writeFile(folder / "basecolor.jpg", colorJpeg(background));
    writeFile(folder / "emissive.png", emissivePng(background));
    writeFile(folder / "material.jpg", materialJpeg(background));
    writeFile(folder / "depth.zelk", depthZelk(background));
    writeFile(folder / "skybox.jpg", colorJpeg(drawSkybox()));
    writeFile(folder / "knob_large.zelk", knobStripZelk(drawKnobCap(quorvane::layout::attackKnob)));
    writeFile(folder / "knob_small.zelk", knobStripZelk(drawKnobCap(quorvane::layout::smoothKnob)));
    writeFile(folder / "logo.png", cutOutPng(drawLogo()));
}

} // namespace
} // namespace artwork

int main(int argc, char** argv) {
    // The exit status tells the two failures apart: 2 for a wrong argument count, 1 for an
    // exception while drawing or writing.
    if (argc != 2) {
        std::cerr << "usage: artwork FOLDER\n";
        return 2;
    }
    try {
        // A file is handed over as soon as its bytes are ready, so an exception leaves the later
        // ones unwritten.
        artwork::writeBitmapFonts(argv[1]);
        artwork::writePictures(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "artwork: " << error.what() << '\n';
        return 1;
    }
}
