/*
 * Pins the shapes, coverage, placement and blending of three bitmap fonts. The first three tests
 * draw a text into a small image through inkedRows, which turns each row into an integer, so that
 * a glyph can be compared with a short list of numbers; the last test looks at a blended pixel
 * directly.
 */
#include "halvorn/gui/bitmap_font.h"
#include "support/test_images.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

using namespace zandrel;
using namespace support;
using namespace halvorn;
using enum BitmapFont;

constexpr ColorRgba8 ink{200, 100, 0, 255};

/// The rows of a view as bits, down to the last one that has any.
std::vector<int> inkedRows(BitmapFont font, std::string_view text, int width, IntPoint topLeft = {},
                           int spacing = 0, float scale = 1) {
    auto image = filledImage<ColorRgba8>(width, 20, {});
    drawBitmapText(image.view(), font, text, ink, topLeft, spacing, scale);
    // Cutting after the last inked row makes a blank text an empty list, which the coverage and
    // clipping tests rely on. The leftmost pixel becomes the highest bit: 0x30 at width 8 is ink
    // in columns 2 and 3.
    std::vector<int> rows(paintedArea(image.view()).y2);
    for (int y = 0; y < std::ssize(rows); ++y) {
        for (const ColorRgba8 pixel : image.view().rowSpan(y))
            rows[y] = rows[y] << 1 | (pixel.a != 0);
    }
    return rows;
}

using Rows = std::vector<int>;

TEST(BitmapFonts, HaveTheFamiliarShapes) {
    EXPECT_EQ(inkedRows(pc8x8, "A", 8), (Rows{0x30, 0x78, 0xCC, 0xCC, 0xFC, 0xCC, 0xCC}));
    EXPECT_EQ(inkedRows(pc8x8, "\xFE", 8), (Rows{0, 0, 0x3C, 0x3C, 0x3C, 0x3C}));
    EXPECT_EQ(inkedRows(pc8x16, "A", 8),
              (Rows{0, 0, 0x10, 0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0xC6}));
    EXPECT_EQ(inkedRows(pc8x16, "\xFE", 8), (Rows{0, 0, 0, 0, 0x7C, 0x7C, 0x7C, 0x7C, 0x7C, 0x7C, 0x7C}));
    EXPECT_EQ(inkedRows(tiny5x5, "A", 5), (Rows{0x06, 0x09, 0x0F, 0x09, 0x09}));
    EXPECT_EQ(inkedRows(tiny5x5, "0", 5), (Rows{0x0E, 0x0A, 0x0A, 0x0A, 0x0E}));
    EXPECT_EQ(inkedRows(tiny5x5, "M", 5), (Rows{0x11, 0x1B, 0x15, 0x11, 0x11}));
}

TEST(BitmapFonts, CoverTheirCodes) {
    constexpr std::string_view tinyCodes = "#-.0123456ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (int code = 0; code < 256; ++code) {
        // Built with a length so that code 0 stays one character. As an empty text it would be
        // found in tinyCodes at once.
        const std::string text(1, static_cast<char>(code));
        const bool isBlank = code == 0 || code == ' ' || code == 255;
        EXPECT_EQ(inkedRows(pc8x8, text, 8).empty(), isBlank) << code;
        EXPECT_EQ(inkedRows(pc8x16, text, 8).empty(), isBlank) << code;
        EXPECT_EQ(inkedRows(tiny5x5, text, 8).empty(), tinyCodes.find(text) == tinyCodes.npos) << code;
    }
}

TEST(BitmapText, IsSpacedScaledAndClipped) {
    // The second M starts at -2 + 5 + 1 = 4. Only the right stem of the first, at x = 2, and the
    // left stem of the second, at x = 4, are in view, in the last two rows.
    EXPECT_EQ(inkedRows(tiny5x5, "MM", 8, {-2, -3}, 1), (Rows{0b00101000, 0b00101000}));
    // Sampling rounds to nearest, so the first row and column are not doubled.
    EXPECT_EQ(inkedRows(tiny5x5, "0", 10, {}, 0, 2),
              (Rows{0x1F8, 0x198, 0x198, 0x198, 0x198, 0x198, 0x198, 0x1F8, 0x1F8}));
    // The spacing takes no part in deciding whether a text is out of view.
    EXPECT_EQ(inkedRows(tiny5x5, "MM", 8, {-10, 0}, 5), Rows{});

    for (const float scale : {0.0f, -1.0f, NAN})
        EXPECT_EQ(inkedRows(pc8x8, "AA", 8, {4, 4}, 0, scale), Rows{});
    EXPECT_EQ(inkedRows(pc8x8, "AAA", 8, {INT_MIN, 0}, INT_MAX, INFINITY), Rows{});
    EXPECT_DEATH(inkedRows(BitmapFont{3}, "A", 8), "");
}

TEST(BitmapText, BlendsByItsAlphaAndStoresIt) {
    auto image = filledImage<ColorRgba8>(1, 1, {100, 100, 100, 9});
    drawBitmapText(image.view(), tiny5x5, "M", ink.withAlpha(64), {}, 0, 1);
    // 64 / 255 of the way from 100 to 200 is 125, and from 100 to 0 it is 75. The ink's alpha
    // replaces the old 9 instead of being mixed with it.
    EXPECT_EQ(image.view().at(0, 0), (ColorRgba8{125, 100, 75, 64}));
}

} // namespace
