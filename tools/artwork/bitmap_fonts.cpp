/*
 * Turns an outline face into a one-bit font table. Each character of the code page is rasterized
 * into a cell of grey coverage, every row of the cell is cut to on or off pixels, and the
 * resulting bytes are appended in order of code and row.
 */
#include "artwork/bitmap_fonts.h"

#include "zandrel/graphics/font_face.h"
#include "zandrel/graphics/owned_image.h"

#include <cmath>
#include <string_view>

namespace artwork {

using namespace zandrel;

namespace {

// Eight pixels fill exactly one byte, which packRow relies on.
constexpr int cellWidth = 8;
constexpr std::uint8_t halfCovered = 128;

/// The character of each code. Codes 0 and 255 are blank.
constexpr std::u32string_view codePage437 = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
                                            U" !\"#$%&'()*+,-./0123456789:;<=>?"
                                            U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
                                            U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
                                            U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
                                            U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                            U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                            U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ ";
// A character's index is its code, so one lost or added character would shift all that follow.
static_assert(codePage437.size() == glyphsPerFont);

// The cell is cleared first because a glyph without an outline is never rasterized and must come
// out blank. Otherwise the target starts at the outline's top left pixel: with the ascent at 12
// pixels and the outline's top at 10, that is row 12 - 10 = 2.
OwnedImage<ColorL8> renderCell(const FontFace& face, char32_t character, int height) {
    const int glyph = face.glyphOf(character);
    if (glyph == FontFace::missingGlyph)
        throw std::runtime_error{"the face does not cover code page 437"};

    OwnedImage<ColorL8> cell{cellWidth, height};
    fillPixels(cell.view(), {0});
    if (const std::optional<IntRect> outline = face.outlineBox(glyph)) {
        const float scale = face.scaleFor(static_cast<float>(height));
        const auto pixelAt = [=](int units) {
            return static_cast<int>(std::floor(static_cast<float>(units) * scale));
        };
        const IntRect box{pixelAt(outline->x1), pixelAt(face.ascent()) + pixelAt(-outline->y2), cellWidth,
                          height};
        face.rasterize(glyph, scale, {}, cell.view().clip(box));
    }
    return cell;
}

// The leftmost pixel ends in the highest bit: coverage of 255, six zeros and 128 gives 10000001,
// or 129, while 127 in the last place would give 128.
std::uint8_t packRow(std::span<const ColorL8> coverage) {
    int bits = 0;
    for (const ColorL8 pixel : coverage)
        bits = bits << 1 | (pixel.l >= halfCovered ? 1 : 0);
    return static_cast<std::uint8_t>(bits);
}

} // namespace

// Row y of a code lies at code * height + y; at height 16, the letter A, code 65, starts at byte
// 1040.
Bytes traceTextModeFont(const Bytes& faceFile, int height) {
    const FontFace face{faceFile};
    Bytes table;
    for (const char32_t character : codePage437) {
        const OwnedImage<ColorL8> cell = renderCell(face, character, height);
        for (int y = 0; y < height; ++y)
            table.push_back(packRow(cell.view().rowSpan(y)));
    }
    return table;
}

} // namespace artwork
