/*
 * Checks text from bytes to pixels: decoding UTF-8, laying out glyphs, centring a line on its
 * anchor and inking it. Layout is looked at through the placed glyphs, drawing through the bounds
 * and colours left on a transparent image. Glyph positions are split into whole pixels and a shift
 * in eighths, which is part of a glyph's key. The last tests cover the font's shared cache, which
 * must allocate nothing for a line it has already drawn and must serve several threads at once.
 */
#include "zandrel/graphics/font.h"

#include "support/allocation_counter.h"
#include "support/test_images.h"
#include "zandrel/graphics/text_face.h"

#include <gtest/gtest.h>

#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

using namespace zandrel;
using namespace support;

namespace {

constexpr TextStyle style{24.0f, 0.0f, {250, 200, 100, 77}};

class Text : public testing::Test {
protected:
    std::vector<PlacedGlyph> layOut(std::string_view text, FloatPoint pen = {}, float spacing = 0,
                                    float size = 24) {
        std::vector<PlacedGlyph> glyphs;
        font.forEachGlyph(text, size, spacing, pen,
                          [&](const PlacedGlyph& glyph) { glyphs.push_back(glyph); });
        return glyphs;
    }

    OwnedImage<ColorRgba8> draw(std::string_view text, TextAnchor anchor, TextStyle lineStyle = style) {
        auto image = filledImage<ColorRgba8>(120, 60, {});
        font.drawTextLine(image.view(), text, {60, 30}, anchor, lineStyle);
        return image;
    }

    Font font{textFaceFile()};
};

} // namespace

TEST(Utf8, ReplacesInvalidSequencesAndCarriesOn) {
    // A sequence cut short becomes one replacement, and the byte that broke it is read afresh, so
    // the z survives. In the last case each sequence is overlong, a surrogate or above U+10FFFF,
    // and is replaced as a whole.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB5", U"a\u00E9\u20AC\U0001F3B5"},
        {"\x80z\xFFz", U"\uFFFDz\uFFFDz"},
        {"\xE2\x82z\xF0\x9F", U"\uFFFDz\uFFFD"},
        {"\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80z", U"\uFFFD\uFFFD\uFFFDz"},
    };
    for (auto [text, expected] : cases) {
        std::u32string decoded;
        // This ends only because each call takes at least one byte off the front of the text.
        while (!text.empty())
            decoded += takeCodePoint(text);
        EXPECT_TRUE(decoded == expected);
    }
}

TEST_F(Text, PlacesGlyphsToAnEighthOfAPixel) {
    const PlacedGlyph atOrigin = layOut("H")[0];
    const PlacedGlyph moved = layOut("H", {10.96f, -2.7f})[0];
    // 10.96 is split into 10 and 0.96, which rounds to eight eighths and stays in the shift
    // instead of being carried; the box still moves by 11. Likewise -2.7 is -3 and 0.3, which
    // rounds to 0.25.
    EXPECT_EQ(moved.key.shiftX, 1.0f);
    EXPECT_EQ(moved.key.shiftY, 0.25f);
    EXPECT_EQ(moved.box.x1, atOrigin.box.x1 + 11);
    EXPECT_EQ(atOrigin.box.y2, 0);
    // A space is still reported as a glyph, only with nothing to draw.
    EXPECT_TRUE(layOut(" ", {0.5f, 0.5f})[0].box.isEmpty());
}

TEST_F(Text, AdvancesByWidthKerningAndSpacing) {
    // At this size a font unit is a pixel.
    const FontFace face{textFaceFile()};
    const auto size = static_cast<float>(face.ascent() - face.descent());
    const int e = face.glyphOf('E');
    const int kerning = face.kerning(e, face.glyphOf('V'));
    // With no kerning between the two letters, the comparison below would prove nothing about it.
    ASSERT_LT(kerning, 0);
    EXPECT_EQ(layOut("EV", {}, 2, size)[1].box.x1,
              layOut("V", {}, 0, size)[0].box.x1 + face.advance(e) + kerning + 2);
    // y grows downwards from the baseline, so the top of the x is negative.
    EXPECT_FLOAT_EQ(font.xHeightPx(size), static_cast<float>(-layOut("x", {}, 0, size)[0].box.y1));
}

TEST_F(Text, CentresTheGlyphBoxesOnTheAnchor) {
    // The word reads the same from both ends, and a box centred on x = 60 has edges that add up to
    // 120.
    const IntRect onBaseline = paintedArea(draw("HEH", TextAnchor::baseline).view());
    EXPECT_NEAR(onBaseline.x1 + onBaseline.x2, 120, 1);
    EXPECT_EQ(onBaseline.y2, 30);

    const IntRect centred = paintedArea(draw("Hgy", TextAnchor::center).view());
    EXPECT_NEAR(centred.x1 + centred.x2, 120, 1);
    EXPECT_NEAR(centred.y1 + centred.y2, 60, 1);
}

TEST_F(Text, InksByCoverageAndStampsItsAlphaOnTheWholeBox) {
    const auto image = draw("L", TextAnchor::center, {50.0f, 0.0f, style.color});
    const ImageView<const ColorRgba8> glyph = image.view().crop(paintedArea(image.view()));
    EXPECT_EQ(glyph.at(2, glyph.height / 2), (ColorRgba8{249, 199, 100, 77}));
    // The upper right of an L has no ink but lies in the glyph's box, so it gets the alpha of 77
    // and leaves its colour alone. That is also why the painted area equals the box.
    EXPECT_EQ(glyph.at(glyph.width - 1, 0), (ColorRgba8{0, 0, 0, 77}));
}

TEST_F(Text, InkFollowsTheAnchorByFractionsOfAPixel) {
    const auto centreOfInk = [&](FloatPoint shift) {
        auto image = filledImage<ColorRgba8>(40, 40, {});
        font.drawTextLine(image.view(), "O", FloatPoint{20, 20} + shift, TextAnchor::center, style);
        // Sums the pixel positions weighted by their red, which follows the coverage. Divided by
        // the total, this gives the centre to a fraction of a pixel.
        FloatPoint moment;
        float total = 0;
        for (int i = 0; i < 40 * 40; ++i) {
            const float ink = image.view().at(i % 40, i / 40).r;
            moment = moment + toFloat({i % 40, i / 40}) * ink;
            total += ink;
        }
        return moment * (1 / total);
    };
    const FloatPoint unshifted = centreOfInk({});
    for (const FloatPoint shift : {FloatPoint{0.25f, 0}, {0.5f, 0}, {0, 0.25f}, {0, 0.5f}}) {
        const FloatPoint moved = centreOfInk(shift) - unshifted;
        EXPECT_NEAR(moved.x, shift.x, 0.05);
        EXPECT_NEAR(moved.y, shift.y, 0.05);
    }
}

TEST_F(Text, AGlyphIsBlendedOnlyInsideTheClip) {
    const IntRect clip{12, 20, 15, 26};
    auto image = filledImage<ColorRgba8>(40, 40, {});
    // drawTextLine is bypassed here, so the test has to hold the cache's lock itself while it
    // calls blendGlyph.
    const std::lock_guard guard{font.cacheLock};
    blendGlyph({{8, 30}, font, image.view(), clip, style.color}, layOut("H")[0]);
    EXPECT_EQ(paintedArea(image.view()), clip);
}

TEST_F(Text, DrawsTheSameInPiecesAndThenAllocatesNothing) {
    // Drawing the whole line first fills the cache, and the image for the pieces is made before
    // the counter starts, so neither is counted.
    const auto whole = draw("A long, wide line", TextAnchor::center);
    auto pieces = filledImage<ColorRgba8>(120, 60, {});
    const AllocationCounter allocations;
    // Three areas tile the image, cutting through glyphs both ways, and the last is empty. The
    // anchor is moved by each area's origin to keep the text in place.
    for (const IntRect area : {IntRect{0, 0, 53, 60}, {53, 0, 120, 28}, {53, 28, 120, 60}, {}})
        font.drawTextLine(pieces.view().crop(area), "A long, wide line",
                          toFloat(IntPoint{60, 30} - area.origin()), TextAnchor::center, style);
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_EQ(differingArea(whole.view(), pieces.view()), IntRect{});
}

TEST_F(Text, DrawsNothingForImpossibleNumbers) {
    auto image = filledImage<ColorRgba8>(40, 40, {});
    for (const float value : {NAN, INFINITY, -INFINITY, 1e7f, -1e30f}) {
        font.drawTextLine(image.view(), "Ox", {value, 20}, TextAnchor::center, style);
        // Neither coordinate of the anchor may be trusted to fit an int, and the next call tries
        // the same values as the size.
        font.drawTextLine(image.view(), "Ox", {20, value}, TextAnchor::center, style);
        font.drawTextLine(image.view(), "O", {20, 20}, TextAnchor::center, {value, value, style.color});
    }
    EXPECT_EQ(paintedArea(image.view()), IntRect{});
}

TEST_F(Text, IsSharedBetweenThreads) {
    std::array<OwnedImage<ColorRgba8>, 3> images;
    {
        // The block ends the threads' lives: each jthread joins there, so the images are complete
        // before they are compared.
        std::vector<std::jthread> threads;
        for (auto& image : images) {
            threads.emplace_back([&] {
                // The threads meet at sizes not yet in the cache. Their last size is 24, that of
                // `style`, so the image left over can be compared with a plain draw.
                for (float size = 8; size <= style.sizePx; ++size)
                    image = draw("Threads", TextAnchor::center, {size, 0.0f, style.color});
            });
        }
    }
    for (const auto& image : images)
        EXPECT_EQ(differingArea(image.view(), draw("Threads", TextAnchor::center).view()), IntRect{});
}

TEST(FontDeathTest, StopsAtAFileThatIsNoFont) {
    const std::array<std::uint8_t, 64> zeros{};
    // The constructor ends the process, which the death test lets happen in a child process.
    EXPECT_DEATH(Font{zeros}, "");
}
