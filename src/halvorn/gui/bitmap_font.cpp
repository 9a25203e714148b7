/*
 * Draws text by walking the view's pixels under each character cell and looking up the glyph pixel
 * that each one falls on. A pen carries the font table, colour, scale and current corner, and
 * moves right after every byte. Positions stay in 64 bits until they have been clipped to the
 * view, and only then become pixel indices.
 */
#include "halvorn/gui/bitmap_font.h"

#include "halvorn/gui/bitmap_font_tables.h"
#include "zandrel/core/fatal.h"
#include "zandrel/core/numeric.h"
#include "zandrel/graphics/blend.h"

namespace halvorn {

using namespace zandrel;

namespace {

/// Each glyph is one byte for each of its rows, with the rightmost pixel in the lowest bit.
struct GlyphTable {
    std::span<const std::uint8_t> rows;
    int width;
    int height;

    // For a width of 5, column 0 is bit 4 and column 4 is bit 0. Only the upper bounds are tested,
    // so `column` and `row` must not be negative.
    [[nodiscard]] bool isInked(std::uint8_t code, int column, int row) const {
        return column < width && row < height && (rows[code * height + row] >> (width - 1 - column) & 1) != 0;
    }
};

GlyphTable tableOf(BitmapFont font) {
    switch (font) {
    case BitmapFont::tiny5x5: return {bitmapFont5x5(), 5, 5};
    case BitmapFont::pc8x8: return {bitmapFont8x8(), 8, 8};
    case BitmapFont::pc8x16: return {bitmapFont8x16(), 8, 16};
    }
    fatal("unknown bitmap font");
}

/// Wide enough that no position, spacing or scale overflows.
using WidePoint = Point<std::int64_t>;

// Clamps both edges, so a cell wholly outside collapses to an empty rectangle. In a view 100 wide,
// a cell of 8 at -3 covers 0 to 5.
IntRect partInView(WidePoint corner, WidePoint size, IntPoint viewSize) {
    const auto within = [](std::int64_t position, int end) {
        return static_cast<int>(std::clamp<std::int64_t>(position, 0, end));
    };
    return {within(corner.x, viewSize.x), within(corner.y, viewSize.y), within(corner.x + size.x, viewSize.x),
            within(corner.y + size.y, viewSize.y)};
}

struct Pen {
    GlyphTable table;
    ColorRgba8 color;
    float scale;
    WidePoint corner;

    // A negative scale gives an empty cell, and so does one small enough to round to zero.
    [[nodiscard]] WidePoint cellSize() const {
        const auto scaled = [this](int length) {
            return std::max(0, nearest(scale * static_cast<float>(length)));
        };
        return {scaled(table.width), scaled(table.height)};
    }

    // Rounding can land one past the glyph: at scale 1.5 a width of 5 fills 8 pixels, and offset 7
    // gives 4.67, hence column 5. `isInked` treats that as blank. A scale of zero never gets here,
    // since its cell has no pixels.
    [[nodiscard]] int unscaled(std::int64_t offset) const {
        return nearest(static_cast<float>(offset) / scale);
    }
};

void drawBitmapGlyph(ImageView<ColorRgba8> view, const Pen& pen, std::uint8_t code) {
    const IntRect cell = partInView(pen.corner, pen.cellSize(), view.size());
    for (int y = cell.y1; y < cell.y2; ++y) {
        const int row = pen.unscaled(y - pen.corner.y);
        for (int x = cell.x1; x < cell.x2; ++x) {
            if (pen.table.isInked(code, pen.unscaled(x - pen.corner.x), row))
                view.at(x, y) = blendInk(view.at(x, y), pen.color, pen.color.a);
        }
    }
}

} // namespace

void drawBitmapText(ImageView<ColorRgba8> view, BitmapFont font, std::string_view text, ColorRgba8 color,
                    IntPoint topLeft, int extraSpacing, float scale) {
    Pen pen{tableOf(font), color, scale, {topLeft.x, topLeft.y}};
    const WidePoint cell = pen.cellSize();
    if (partInView(pen.corner, {cell.x * std::ssize(text), cell.y}, view.size()).isEmpty())
        return;
    for (const char character : text) {
        // Where `char` is signed, codes from 128 up would otherwise turn into negative table
        // offsets.
        drawBitmapGlyph(view, pen, static_cast<std::uint8_t>(character));
        pen.corner.x += cell.x + extraSpacing;
    }
}

} // namespace halvorn
