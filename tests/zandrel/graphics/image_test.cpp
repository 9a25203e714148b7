/*
 * Checks the corner cases of half-open rectangles and the memory layout of owned images. The
 * rectangle rules come first because crops, clips and painted areas in the later tests are stated
 * with them. An image is resized in place, and its spacing, border and emptiness are then read
 * from a view taken after the resize.
 */
#include "support/test_images.h"

#include <gtest/gtest.h>

using namespace zandrel;

static_assert(sizeof(ColorL8) == 1 && sizeof(ColorL16) == 2 && sizeof(ColorRgba8) == 4 &&
              sizeof(ColorLf32) == 4);
static_assert(sizeof(ColorRgba16) == 8 && sizeof(ColorRgbf32) == 12 && sizeof(ColorRgbaf32) == 16);

// Operands that do not meet give a zero-sized intersection at the larger of their starts, here
// {20, 30, 20, 30}. An empty operand is itself the intersection, yet adds nothing to the bounding
// box. If both are empty, the first is returned as the intersection and the second as the box.
TEST(IntRect, IntersectionAndBoundingBoxTreatEmptyOperandsApart) {
    const struct {
        IntRect a, b, intersection, boundingBox;
    } cases[] = {
        {{0, 0, 10, 10}, {5, 6, 15, 16}, {5, 6, 10, 10}, {0, 0, 15, 16}},
        {{0, 0, 10, 10}, {20, 30, 25, 35}, {20, 30, 20, 30}, {0, 0, 25, 35}},
        {{50, 50, 50, 60}, {0, 0, 10, 10}, {50, 50, 50, 60}, {0, 0, 10, 10}},
        {{0, 0, 10, 10}, {50, 50, 60, 50}, {50, 50, 60, 50}, {0, 0, 10, 10}},
        {{1, 1, 1, 2}, {3, 3, 4, 3}, {1, 1, 1, 2}, {3, 3, 4, 3}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(intersection(c.a, c.b), c.intersection);
        EXPECT_EQ(boundingBox(c.a, c.b), c.boundingBox);
    }
}

TEST(IntRect, IsHalfOpen) {
    const IntRect rect{1, 2, 5, 6};
    EXPECT_TRUE(rect.contains(IntPoint{1, 2}));
    EXPECT_FALSE(rect.contains(IntPoint{5, 2}));
    EXPECT_FALSE(rect.contains(IntPoint{1, 6}));
    EXPECT_TRUE(rect.contains(rect));
    EXPECT_FALSE(rect.contains(IntRect{9, 9, 9, 9}));
    // Only equal edges count as empty, so a rectangle with swapped corners does not.
    EXPECT_FALSE((IntRect{5, 6, 1, 2}.isEmpty()));
}

TEST(OwnedImage, AlignsItsRows) {
    OwnedImage<ColorRgba8> image;
    for (const auto& [width, pitch] : {std::pair{100, 416}, {821, 3296}}) {
        // 100 pixels and 3 spare ones take 412 bytes, rounded up to 416; 821 and 3 take 3296,
        // already a multiple of 16.
        image.resize(width, 30, 0, 3, 16);
        EXPECT_EQ(image.view().pitch, pitch);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(image.view().pixels) % 16, 0u);
    }
    const ImageView<ColorRgba8> crop = image.view().crop({10, 20, 30, 25});
    EXPECT_EQ(crop.size(), (IntPoint{20, 5}));
    // Row 2 and column 1 of the crop are row 22 and column 11 of the image, whose rows lie 3296 /
    // 4 = 824 pixels apart.
    EXPECT_EQ(&crop.at(1, 2), image.view().pixels + 22 * 824 + 11);
}

TEST(OwnedImage, KeepsItsBorderAddressable) {
    OwnedImage<ColorL16> image;
    image.resize(100, 50, 1, 2);
    EXPECT_EQ(image.view().pitch, 206);
    const ImageView<ColorL16> withBorder = image.view().crop({-1, -1, 102, 51});
    fillPixels(withBorder, {7});
    EXPECT_EQ(support::paintedArea(withBorder), withBorder.bounds());
}

TEST(OwnedImage, IsHarmlessWhenEmptyOrMovedFrom) {
    OwnedImage<ColorRgba8> image{4, 4};
    const OwnedImage<ColorRgba8> taken = std::move(image);
    EXPECT_EQ(taken.size(), (IntPoint{4, 4}));
    EXPECT_TRUE(image.view().isEmpty());
    for (const IntPoint size : {IntPoint{0, 0}, {0, 5}, {-3, 5}}) {
        image.resize(size.x, size.y);
        EXPECT_TRUE(image.view().isEmpty());
        fillPixels(image.view(), {});
        // Both clips are empty, as the first rectangle lies outside the 4 x 4 source.
        copyPixels(taken.view().clip({9, 9, 12, 12}), image.view().clip({0, 0, 3, 3}));
    }
}

TEST(OwnedImageDeathTest, StopsWhenMemoryRunsOut) {
    EXPECT_DEATH((OwnedImage<ColorRgba8>{1 << 29, 1 << 29}), "");
}
