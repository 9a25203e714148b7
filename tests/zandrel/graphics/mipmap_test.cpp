/*
 * Compares generated mipmap levels with a plain reference filter, then checks partial updates and
 * sampling. The helpers put a prepared image into level 0, let the mipmap fill the levels above
 * it, and halve the level below again with the reference to get the expected bytes. Level n
 * therefore depends on level n - 1 being complete, and a mismatch is reported at the level where
 * it arises.
 */
#include "zandrel/graphics/mipmap.h"

#include "support/reference_graphics.h"
#include "support/test_images.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zandrel;
using namespace support;
using enum MipmapQuality;

namespace {

// Levels are allocated first, since that call sets up level 0 too and the moved image then takes
// its place. The image keeps its size, so the higher levels still fit it.
template <typename Pixel>
Mipmap<Pixel> mipmapOf(OwnedImage<Pixel> image, int maxLevel) {
    Mipmap<Pixel> mipmap;
    mipmap.allocateLevels(maxLevel, image.width(), image.height());
    mipmap.level(0) = std::move(image);
    return mipmap;
}

// The reference starts from the mipmap's own previous level, not from level 0, so errors of
// earlier levels do not add up here.
template <typename Pixel>
bool matchesReference(const Mipmap<Pixel>& mipmap, int index, MipmapQuality quality) {
    OwnedImage<Pixel> expected{mipmap.level(index).width(), mipmap.level(index).height()};
    referenceHalveImage(quality, mipmap.level(index - 1).view(), expected.view());
    return differingArea(mipmap.level(index).view(), expected.view()).isEmpty();
}

template <typename Pixel>
void checkFilter(MipmapQuality quality) {
    // Widths from 2 to 37 with heights from 2 to 9 cover odd sizes and row ends that do not fill a
    // whole group of pixels.
    for (int width = 2; width <= 37; ++width) {
        Mipmap<Pixel> mipmap = mipmapOf(randomImage<Pixel>(width, 2 + width % 8, width), 1);
        mipmap.generateMipmaps(quality);
        EXPECT_TRUE(matchesReference(mipmap, 1, quality)) << width;
    }
}

} // namespace

TEST(Mipmap, AllocatesLevelsDownToOnePixelAndMayShrink) {
    const struct {
        int maxLevel;
        IntPoint size;
        int count;
        IntPoint last;
    } cases[] = {
        {5, {821, 615}, 6, {25, 19}}, {5, {3, 100}, 2, {1, 50}}, {-1, {9, 9}, 0, {}},
        {0, {9, 9}, 1, {9, 9}},       {5, {0, 9}, 0, {}},
    };
    Mipmap<ColorL16> mipmap;
    for (const auto& c : cases) {
        mipmap.allocateLevels(c.maxLevel, c.size.x, c.size.y);
        EXPECT_EQ(mipmap.levelCount(), c.count);
        // Sizes are halved and rounded down: 821 x 615 gives 25 x 19 at level 5, while 3 x 100
        // ends at 1 x 50 because the next width would be 0. With no levels at all, the clamped
        // index still has to lead to an empty image.
        EXPECT_EQ(mipmap.level(mipmap.clampLevel(99)).size(), c.last);
        EXPECT_TRUE(mipmap.level(c.count).view().isEmpty());
    }
    // The last case left no levels, so generating must do nothing and sampling must give zero.
    mipmap.generateMipmaps(box);
    EXPECT_EQ(mipmap.sampleBicubic(0, 1, 1), ColorLf32{});
}

TEST(Mipmap, FiltersGiveTheBytesOfTheirScalarTwins) {
    for (const MipmapQuality quality : {box, cubic, alphaWeighted})
        checkFilter<ColorRgba8>(quality);
    for (const MipmapQuality quality : {box, cubic})
        checkFilter<ColorL16>(quality);
}

TEST(Mipmap, KeepsAUniformColourUnlessWeighingByAlpha) {
    const ColorRgba8 color{255, 128, 0, 102};
    // Under alpha weighting the expected bytes are the squared colour times alpha: green is 128 x
    // 128 x 102 / (255 x 255) = 25.7, rounded to 26, and full red becomes 102.
    for (const auto& [quality, expected] :
         {std::pair{box, color}, {cubic, color}, {alphaWeighted, {102, 26, 0, 102}}}) {
        Mipmap<ColorRgba8> mipmap = mipmapOf(filledImage(24, 6, color), 1);
        mipmap.generateMipmaps(quality);
        EXPECT_EQ(paintedArea(mipmap.level(1).view(), expected), IntRect{});
    }
}

TEST(Mipmap, TurnsFromBoxToCubicAtTheThirdLevel) {
    Mipmap<ColorRgba8> mipmap = mipmapOf(randomImage<ColorRgba8>(70, 50, 1), 4);
    mipmap.generateMipmaps(box);
    for (int index = 1; index <= 4; ++index)
        EXPECT_TRUE(matchesReference(mipmap, index, index < 3 ? box : cubic)) << index;
}

TEST(Mipmap, UpdatesExactlyTheAreaThatAChangeReaches) {
    const struct {
        MipmapQuality quality;
        IntRect changed, mapped;
    } cases[] = {
        {box, {10, 10, 11, 11}, {5, 5, 6, 6}},   {cubic, {10, 10, 11, 11}, {4, 4, 6, 6}},
        {cubic, {0, 0, 3, 41}, {0, 0, 2, 20}},   {alphaWeighted, {3, 1, 41, 8}, {1, 0, 20, 4}},
        {box, {0, 40, 41, 41}, {0, 20, 20, 20}}, {cubic, {11, 11, 12, 12}, {5, 5, 7, 7}},
    };
    for (const auto& c : cases) {
        Mipmap<ColorRgba8> mipmap = mipmapOf(randomImage<ColorRgba8>(41, 41, 2), 1);
        // Clearing level 1 first makes the painted area show what the update wrote, so an update
        // that reaches too far is noticed. The cubic filter reads source pixels 2i - 1 to 2i + 2
        // for target i; pixel 10 thus reaches targets 4 and 5, and pixel 11 reaches 5 and 6.
        // Column or row 40 of a 41-pixel side has no target under box, which makes one mapped area
        // empty.
        fillPixels(mipmap.level(1).view(), {});
        EXPECT_EQ(mipmap.generateNextLevel(c.quality, c.changed, 1), c.mapped);
        EXPECT_EQ(paintedArea(mipmap.level(1).view()), c.mapped.isEmpty() ? IntRect{} : c.mapped);

        // The opposite check: starting from a correct level 1, updating just the mapped area after
        // a change must equal a full halving, so an area that is too small is noticed.
        mipmap.generateMipmaps(c.quality);
        fillPixels(mipmap.level(0).view().crop(c.changed), {255, 0, 255, 255});
        mipmap.generateNextLevel(c.quality, c.changed, 1);
        EXPECT_TRUE(matchesReference(mipmap, 1, c.quality)) << c.changed;
    }
}

TEST(Mipmap, SamplesBetweenPixelCentresAndClampsEverything) {
    Mipmap<ColorRgba16> mipmap = mipmapOf(filledImage<ColorRgba16>(16, 16, {}), 1);
    for (int index = 0; index < 2; ++index) {
        const ImageView<ColorRgba16> level = mipmap.level(index).view();
        for (std::uint16_t y = 0; y < level.height; ++y) {
            for (std::uint16_t x = 0; x < level.width; ++x)
                level.at(x, y) = {std::uint16_t(100 * x * x), std::uint16_t(10 * y),
                                  std::uint16_t(x < 6 ? 0 : 65535), 9};
        }
    }
    // Catmull-Rom reproduces a parabola; at the step it overshoots both ways.
    EXPECT_EQ(mipmap.sampleBicubic(0, 5.5f, 7.5f), (ColorRgbaf32{2500, 70, 0, 9}));
    // Pixel centres lie at halves, so x = 5 falls between pixels 4 and 5 and gives 100 x 4.5 x 4.5
    // = 2025. The step at pixel 6 has a negative weight here, and blue is held at 0.
    EXPECT_EQ(mipmap.sampleBicubic(0, 5.0f, 7.75f), (ColorRgbaf32{2025, 72.5f, 0, 9}));
    EXPECT_EQ(mipmap.sampleBicubic(0, 7.0f, 99.0f), (ColorRgbaf32{4225, 150, 65535, 9}));
    // Level 7 is clamped to 1, and positions are in level 0 pixels: x = 6 becomes 3, halfway
    // between pixels 2 and 3, hence 100 x 2.5 x 2.5 = 625.
    EXPECT_EQ(mipmap.sampleBicubic(7, 6.0f, 5.0f), (ColorRgbaf32{625, 20, 0, 9}));
    // A NaN position counts as 0 and an infinite one as the far edge.
    EXPECT_EQ(mipmap.sampleBicubic(-1, NAN, INFINITY), (ColorRgbaf32{0, 150, 0, 9}));
    // A straight line between 1600 and 2500 gives 2050, not the 2025 of the parabola.
    EXPECT_EQ(mipmap.sampleBilinear(0, 5.0f, 7.75f), (ColorRgbaf32{2050, 72.5f, 0, 9}));
    EXPECT_EQ(mipmap.sampleBilinear(1, 1e30f, -5.0f), (ColorRgbaf32{4900, 0, 65535, 9}));
}

TEST(MipmapDeathTest, StopsAtAFilterThatDoesNotExist) {
    // A single-channel pixel has no alpha to weigh by, so the request must end the process.
    EXPECT_DEATH(mipmapOf(filledImage<ColorL16>(4, 4, {}), 1).generateMipmaps(alphaWeighted), "");
}
