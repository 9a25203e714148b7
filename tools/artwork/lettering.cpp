/*
 * Prints text by drawing it white into a stencil as large as the surface, then using the stencil
 * as coverage for the type's finish.
 */
#include "artwork/lettering.h"

namespace artwork {

using namespace zandrel;

// The font is built from the stored bytes, so file has to stay declared before font.
Lettering::Lettering(Surface& printed, Bytes faceFile) : surface{printed}, file{std::move(faceFile)} {}

void Lettering::print(std::string_view text, FloatPoint anchor, const Type& type, Align align) {
    constexpr float trialSize = 1000;
    // Type is given by cap height, so a trial H yields the ratio: if it is 700 pixels high at size
    // 1000, capitals of 14 pixels need size 20.
    const float sizePerCapHeight = trialSize / static_cast<float>(measure("H", {trialSize}).height());
    const TextStyle style{.sizePx = type.capHeight * pixelsPerUnit * sizePerCapHeight,
                          .letterSpacing = type.letterSpacing * pixelsPerUnit,
                          .color = {255, 255, 255, 255}};
    const float halfWidth = static_cast<float>(measure(text, style).width()) / (2 * pixelsPerUnit);
    anchor.x += align == Align::left ? halfWidth : align == Align::right ? -halfWidth : 0;

    OwnedImage<ColorRgba8> stencil{surface.width(), surface.height()};
    fillPixels(stencil.view(), {});
    font.drawTextLine(stencil.view(), text, anchor * pixelsPerUnit, TextAnchor::baseline, style);
    const Box line{anchor.x - halfWidth, anchor.y - type.capHeight, anchor.x + halfWidth, anchor.y};
    // The margin of one cap height takes in strokes that drop below the baseline.
    surface.forEachPixel(line.grown(type.capHeight), [&](int x, int y, FloatPoint) {
        surface.paintPixel(x, y, type.finish, static_cast<float>(stencil.view().at(x, y).r) / 255);
    });
}

IntRect Lettering::measure(std::string_view text, const TextStyle& style) const {
    IntRect bounds;
    font.forEachGlyph(text, style.sizePx, style.letterSpacing, {},
                      [&](const PlacedGlyph& glyph) { unionGlyphBox(bounds, glyph); });
    return bounds;
}

} // namespace artwork
