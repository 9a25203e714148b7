/*
 * Checks the blending rules on single pixels and the shapes built on them, down to exact channel
 * values. The shapes are drawn in white, or in full depth, over zero, so a stored value is the
 * coverage of that pixel times the opacity. Each test looks at the bounds of what was painted and
 * at chosen pixels on edges, corners and inside. Later shapes in a test often land on earlier
 * ones, so the order of the calls matters to the numbers.
 */
#include "zandrel/graphics/draw.h"

#include "support/test_images.h"
#include "zandrel/graphics/blend.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zandrel;
using namespace support;

namespace {

/// Over zero, every channel of white shows the weight it was blended with.
constexpr ColorRgba8 white{255, 255, 255, 255};

struct Probe {
    int x, y, value;
};

class Draw : public testing::Test {
protected:
    void expectColors(std::initializer_list<Probe> probes) {
        for (const Probe& probe : probes)
            EXPECT_EQ(color.at(probe.x, probe.y).g, probe.value) << IntPoint{probe.x, probe.y};
    }

    void expectDepths(std::initializer_list<Probe> probes) {
        for (const Probe& probe : probes)
            EXPECT_EQ(depth.at(probe.x, probe.y).l, probe.value) << IntPoint{probe.x, probe.y};
    }

    // The views below point into these images, which must therefore be declared first.
    OwnedImage<ColorRgba8> colorImage = filledImage<ColorRgba8>(41, 41, {});
    OwnedImage<ColorL16> depthImage = filledImage<ColorL16>(41, 41, {});
    ImageView<ColorRgba8> color = colorImage.view();
    ImageView<ColorL16> depth = depthImage.view();
};

} // namespace

TEST(Blend, EachRuleRoundsItsOwnWay) {
    const ColorRgba8 under{0, 255, 10, 0};
    const ColorRgba8 over{255, 255, 20, 201};
    // Blue is 10 + 10 * 120 / 255 = 14.7, which the first rule cuts to 14 and the others round to
    // 15.
    EXPECT_EQ(blend(under, over, 120), (ColorRgba8{120, 255, 14, 94}));
    EXPECT_EQ(blendRounded(under, over, 120), (ColorRgba8{120, 255, 15, 95}));
    // Ink stamps its alpha of 201 instead of blending it, and may lose one step even between equal
    // values, as green does.
    EXPECT_EQ(blendInk(under, over, 120), (ColorRgba8{120, 254, 15, 201}));
    EXPECT_EQ(blend(ColorL16{65535}, ColorL16{65535}, 12345).l, 65535);
    EXPECT_EQ(blend(ColorL16{1000}, ColorL16{60000}, 32768).l, 30500);
}

TEST(Blend, WholeViewsFollowTheRuleForOnePixel) {
    const auto picture = randomImage<ColorRgba8>(23, 256, 1);
    const auto before = randomImage<ColorRgba8>(23, 256, 2);
    // The same seed as `before` gives the same pixels, so `before` holds what both targets were
    // before blending.
    auto underPicture = randomImage<ColorRgba8>(23, 256, 2);
    auto underColor = randomImage<ColorRgba8>(23, 256, 2);
    blendPicture(picture.view(), underPicture.view());
    for (int y = 0; y < 256; ++y) {
        const ColorRgba8 value = picture.view().at(0, y);
        // With 256 rows, every possible weight is used once.
        const auto weight = static_cast<std::uint8_t>(y);
        blendPixels(underColor.view().crop({0, y, 23, y + 1}), value, weight);
        for (int x = 0; x < 23; ++x) {
            const ColorRgba8 over = picture.view().at(x, y);
            ASSERT_EQ(underPicture.view().at(x, y), blend(before.view().at(x, y), over, over.a));
            ASSERT_EQ(underColor.view().at(x, y), blend(before.view().at(x, y), value, weight));
        }
    }
}

TEST_F(Draw, SmoothRectanglesWeighEdgesAndCornersByCoverage) {
    // The corners come in reverse order. Column 10 is half covered, column 20 a quarter and row 20
    // three quarters, and a corner gets the product: 0.5 * 0.75 * 255 rounds to 96.
    fillRectSmooth(color, 20.25f, 20.75f, 10.5f, 10.0f, white, 1.0f);
    EXPECT_EQ(paintedArea(color), (IntRect{10, 10, 21, 21}));
    expectColors({{10, 10, 128},
                  {15, 10, 255},
                  {20, 10, 64},
                  {10, 15, 128},
                  {15, 15, 255},
                  {20, 15, 64},
                  {10, 20, 96},
                  {15, 20, 191},
                  {20, 20, 48}});

    fillRectSmoothDepth(depth, -3.5f, 2.5f, 4.25f, 99.0f, 65535, 0.5f);
    EXPECT_EQ(paintedArea(depth), (IntRect{0, 2, 5, 41}));
    // The left edge lies outside the view, so column 0 is fully covered: half a row at half
    // opacity gives 16384.
    expectDepths({{0, 2, 16384}, {4, 2, 4096}, {0, 40, 32768}, {4, 40, 8192}});
}

TEST_F(Draw, ARectangleWithinOneColumnGetsBothEdgesAndTheInterior) {
    fillRectSmooth(color, 10.2f, 5.0f, 10.6f, 9.0f, white, 1.0f);
    EXPECT_EQ(paintedArea(color), (IntRect{10, 5, 11, 9}));
    // Both edges fall into column 10 and are blended one after the other: 0.8 gives 204, and 0.6
    // of the missing 51 brings it to 234. In the rows between, the interior adds its full weight.
    expectColors({{10, 5, 234}, {10, 7, 255}});
}

TEST_F(Draw, DepthRectanglesSortTheirCornersAndClip) {
    fillRectDepth(depth, 0, 0, 41, 41, 500, 0.0f);
    fillRectDepth(depth, 30, 5, 10, 2, 500, 1.0f);
    EXPECT_EQ(paintedArea(depth), (IntRect{10, 2, 30, 5}));
    // Rows 4 and 5 are filled, and the end row 6 is not. Row 4 already holds 500 in places, and
    // 500 + 0.25 * 1000 = 750.
    fillRectDepth(depth, INT32_MIN, 4, INT32_MAX, 6, 1500, 0.25f);
    expectDepths({{10, 2, 500}, {10, 4, 750}, {0, 5, 375}, {40, 5, 375}, {0, 6, 0}});
}

TEST_F(Draw, RingSectorsFadeAtAllFourSidesAndWrapThroughPi) {
    fillRingSector(color, 20, 20, 0, 20, 1, 1, white);
    EXPECT_EQ(paintedArea(color), IntRect{});

    // At a distance of 12, one pixel of arc is 1/12 radian; atan(1/12) is 0.0831 and pi - 3 is 0.1416.
    fillRingSector(color, 20, 20, 9.75f, 15.5f, 3, -3, white);
    EXPECT_EQ(paintedArea(color), (IntRect{5, 18, 11, 23}));
    // The pixel at x = 10 is 0.25 inside the inner radius, and the one at x = 5 is 0.5 inside the
    // outer one. One row off the axis, 0.1416 - 0.0831 = 0.0585 radian are left, about 0.7 pixel
    // of arc, which gives 179.
    expectColors({{10, 20, 64}, {8, 20, 255}, {5, 20, 128}, {8, 21, 179}, {8, 19, 179}});

    // A full turn more makes this -0.217 to 0.283, so the sector lies around angle 0.
    fillRingSector(color, 20, 20, 9.75f, 15.5f, -6.5f, -6.0f, white);
    expectColors({{32, 20, 255}, {20, 32, 0}});
}

TEST_F(Draw, DiscsFadeWithTheSquaredDistance) {
    fillRimmedDisc(color, 20, 20, 4, 6, white, 0.5f);
    EXPECT_EQ(paintedArea(color), (IntRect{15, 15, 26, 26}));
    // The fade runs from 4 squared to 6 squared. At distance 5 it is (36 - 25) / (36 - 16) = 0.55,
    // and half of that times 255 is 70.
    expectColors({{20, 20, 128}, {24, 20, 128}, {20, 15, 70}});

    fillPixels(color, {});
    fillRimmedDisc(color, 20.25f, 20.25f, 4, 5.5f, white);
    EXPECT_EQ(paintedArea(color), (IntRect{15, 15, 26, 26}));

    fillRimmedDisc(depth, 0, 0, 0, 10, 65535);
    expectDepths({{0, 0, 65535}, {5, 0, 49151}, {6, 8, 0}});

    // 0.25 to the power of 1.2 is 0.189465.
    fillSoftDisc(depth, 40, 40, 0, 10, 65535, 1.0f);
    // At half the radius the weight is 1 - 0.189465 = 0.810535, which times 65535 gives 53118. The
    // last pixel lies exactly on the rim.
    expectDepths({{40, 40, 65535}, {35, 40, 53118}, {34, 32, 0}});
}

TEST_F(Draw, AnyCoordinateStaysInsideTheView) {
    const IntRect inner{9, 9, 30, 30};
    // Besides the values that are no numbers, 3e38 overflows when squared and -1e10 does not fit
    // into an int.
    const float values[] = {NAN, INFINITY, -INFINITY, 3e38f, -1e10f, 0.0f, 7.5f};
    for (const float a : values) {
        for (const float b : values) {
            for (const IntRect area : {inner, IntRect{}}) {
                fillRectSmooth(color.crop(area), a, b, b, a, white, 1.0f);
                fillRectSmoothDepth(depth.crop(area), 1, 1, a, 9, 9999, b);
                fillRingSector(color.crop(area), a, 5, 2, b, a, b, white);
                fillRimmedDisc(color.crop(area), 5, a, a, b, white, b);
                fillSoftDisc(depth.crop(area), 5, 5, a, b, 9999, 1.0f);
            }
        }
    }
    // Something filled the whole crop, and nothing got past it.
    EXPECT_EQ(paintedArea(color), inner);
    EXPECT_EQ(paintedArea(depth), inner);
}
