/*
 * Checks knobs drawn from a strip of square frames, through the diffuse, depth and material maps
 * they paint. Eight-bit strips have five frames, in the order coverage, diffuse, depth, material
 * and glow; sixteen-bit strips have three, diffuse, depth and material, with the coverage in
 * alpha. The tests generate a strip, load and place it with show(), set the parameter, tick the
 * harness and read single pixels. Knobs placed in one test share the box, the parameter and the
 * background, so an earlier one stays underneath unless it is hidden.
 */
#include "support/editor_harness.h"
#include "support/test_images.h"
#include "support/widget_pictures.h"
#include "zandrel/graphics/resample.h"
#include "zandrel/pbrwidgets/image_knob.h"

#include <gtest/gtest.h>

namespace {

using namespace zandrel;
using namespace support;

/// A strip whose frames are each of one colour.
template <typename Pixel>
Bytes flatFrames(std::initializer_list<Pixel> frames, int side = 8) {
    // The frames lie side by side, so x / side picks the frame and the height is the side of one
    // frame.
    return pngFileOf(drawnImage(side * static_cast<int>(frames.size()), side,
                                [&](int x, int) { return frames.begin()[x / side]; }));
}

struct ImageKnob : testing::Test {
    // The file must be loadable, as the result is dereferenced unchecked. The fixture keeps the
    // picture in a member declared before the editor, so it is destroyed after the editor and its
    // knobs.
    UIImageKnob& show(const Bytes& file, IntRect box = {0, 0, 41, 41}) {
        pictures.push_back(loadKnobImage(file));
        auto& knob = editor.place<UIImageKnob>(box, *pictures.back(), level);
        // Without the trail, what differs from the background comes from the picture. The range of
        // a quarter turn to either side makes 0, 0.5 and 1 point left, up and right.
        knob.hasTrail = false;
        knob.maxAngle = std::numbers::pi_v<float> / 2;
        knob.minAngle = -knob.maxAngle;
        return knob;
    }

    // Ticks before it reads, so changes made just before the call are already drawn.
    void expectMaps(IntPoint point, ColorRgba8 diffuse, int depth, ColorRgba8 material) {
        user.tick();
        EXPECT_EQ(user.diffuseAt(point), diffuse);
        EXPECT_NEAR(user.depthAt(point), depth, 1);
        EXPECT_EQ(user.materialAt(point), material);
    }

    void expectBackground(IntPoint point) { expectMaps(point, {60, 70, 80, 0}, 15000, {128, 64, 128, 255}); }

    // A box of 41 pixels has a whole pixel in its middle, which stays in place when the picture
    // turns.
    static constexpr IntPoint center{20, 20};

    LinearFloatParameter level{0, "level", "", 0, 1, 0.5f};
    std::vector<Owned<KnobImage>> pictures;
    PlainEditor editor;
    EditorHarness user{editor};
};

TEST_F(ImageKnob, RefusesAPictureThatIsDamagedOrTooNarrow) {
    EXPECT_FALSE(loadKnobImage(Bytes{1, 2, 3}));
    // Five frames of height 8 need a width of 40, and the three frames of the sixteen-bit picture
    // below need 24. Both pictures are one column short.
    EXPECT_FALSE(loadKnobImage(pngFileOf(filledImage<ColorRgba8>(39, 8, {}))));
    EXPECT_FALSE(loadKnobImage(pngFileOf(filledImage<ColorRgba16>(23, 8, {}))));
}

TEST_F(ImageKnob, ReadsOnlyItsFramesOfAPictureThatIsTooWide) {
    // With a height of 8 the five frames end at column 40, and the black beyond must not be used.
    // The red in the first frame means full coverage, and in the depth frame it averages to 255 x
    // 257 / 3 = 21845. The alpha of 0 in the file has no effect.
    show(pngFileOf(drawnImage(400, 8, [](int x, int) {
        return x < 40 ? ColorRgba8{255, 0, 0, 0} : ColorRgba8{};
    })));
    expectMaps(center, {255, 0, 0, 255}, 21845, {255, 0, 0, 255});
}

TEST_F(ImageKnob, TurnsThePictureClockwiseWithTheValue) {
    const struct {
        Bytes file;
        float imageScale;
        bool bicubic;
    } cases[] = {{fiveFrameKnobFile(41), 1, false},
                 {fiveFrameKnobFile(96), 1, false},
                 {threeFrameKnobFile(41), 1, false},
                 {threeFrameKnobFile(96), 2, false},
                 {threeFrameKnobFile(96), 1, true}};
    for (const auto& [file, imageScale, bicubic] : cases) {
        UIImageKnob& knob = show(file);
        knob.imageScale = imageScale;
        knob.diffuseBicubic = knob.depthBicubic = knob.materialBicubic = bicubic;
        // The mark sits 14 pixels from the centre. The opposite point is checked too, so a picture
        // that is smeared or mirrored fails.
        for (const auto& [value, offset] :
             {std::pair{0.0, IntPoint{-14, 0}}, {0.5, {0, -14}}, {1.0, {14, 0}}}) {
            level.applyHostValue(value);
            user.tick();
            EXPECT_NEAR(user.diffuseAt(center + offset).r, 240, 10) << value;
            EXPECT_EQ(user.diffuseAt(center - offset), (ColorRgba8{130, 135, 140, 0})) << value;
            EXPECT_NEAR(paintedArea(user.layers().diffuse, editor.backgroundDiffuse).width(), 37, 2);
        }
        // The knob stays in the editor, so it is hidden to let the next case draw on a bare
        // background.
        knob.setVisible(false);
    }
}

TEST_F(ImageKnob, InterpolatesBetweenThePicturesPixels) {
    // Ramps, which bilinear sampling reproduces at any position.
    show(pngFileOf(drawnImage(5 * 41, 41, [](int x, int y) {
        const auto across = static_cast<std::uint8_t>(x % 41 * 6), down = static_cast<std::uint8_t>(y * 6);
        return x < 41        ? ColorRgba8{255}
               : x / 41 == 2 ? ColorRgba8{down, down, down}
                             : ColorRgba8{across, down};
    })));
    // The value is two thirds of the way from -90 to 90 degrees.
    level.applyHostValue(0.5 + 1 / 6.0); // 30 degrees.
    user.tick();
    for (const IntPoint offset : {IntPoint{7, 3}, {-11, 5}, {2, -17}}) {
        // Turns the offset back by 30 degrees to find the place in the unturned frame. For (7, 3)
        // that is 6.06 + 1.5 = 7.56 to the right and 2.60 - 3.5 = -0.90 down, so across is about
        // 165.4 and down about 114.6.
        const double across = 6 * (20 + offset.x * std::sqrt(0.75) + offset.y * 0.5);
        const double down = 6 * (20 + offset.y * std::sqrt(0.75) - offset.x * 0.5);
        EXPECT_NEAR(user.diffuseAt(center + offset).r, across, 0.5);
        EXPECT_NEAR(user.materialAt(center + offset).g, down, 0.5);
        // The depth is held to 1 in 65535, so interpolating at eight bits and widening afterwards
        // would fail.
        EXPECT_NEAR(user.depthAt(center + offset), down * 257, 1);
    }
}

TEST_F(ImageKnob, FollowsACurveExactlyOnlyWhenBicubic) {
    UIImageKnob& knob = show(pngFileOf(drawnImage(3 * 41, 41, [](int x, int) {
        // The curve reaches 150 x 20 x 20 = 60000 at the edge, which still fits sixteen bits.
        const int across = x % 41 - 20;
        return ColorRgba16{0, static_cast<std::uint16_t>(150 * across * across), 0, 65535};
    })));
    level.applyHostValue(0.5 + 1 / 6.0); // 30 degrees, which takes 5 pixels down to 2.5 across.
    // Bilinear sampling averages the curve at 2 and 3, giving 975, while the curve itself is 937.5
    // at 2.5.
    for (const auto& [bicubic, depth] : {std::pair{false, 150 * (4 + 9) / 2.0}, {true, 150 * 2.5 * 2.5}}) {
        knob.depthBicubic = bicubic;
        // The value is the same in both rounds, so the redraw has to be asked for.
        knob.invalidateAll();
        user.tick();
        EXPECT_NEAR(user.depthAt(center + IntPoint{0, 5}), depth, 1);
    }
}

TEST_F(ImageKnob, ShrinksItsColoursWithTheFilterForPictures) {
    auto strip = randomImage<ColorRgba8>(5 * 60, 60, 1);
    // Full coverage in the first frame lets the diffuse frame arrive unmixed.
    fillPixels(strip.view().crop({0, 0, 60, 60}), {255});
    show(pngFileOf(strip));
    user.tick();

    ResampleScratch scratch;
    OwnedImage<ColorRgba8> expected{41, 41};
    // At the value of 0.5 the picture is not turned, so shrinking the second frame from 60 to 41
    // pixels is the whole expected result. The outermost columns are left out of the comparison.
    resample(strip.view().crop({60, 0, 120, 60}), expected.view(), ResampleFilter::mixed, scratch);
    for (int x = 1; x < 40; ++x)
        EXPECT_EQ(user.diffuseAt({x, 20}).g, expected.view().at(x, 20).g) << x;
}

TEST_F(ImageKnob, BlendsFiveFramesByTheirCoverage) {
    // A coverage of a fifth.
    UIImageKnob& knob = show(flatFrames<ColorRgba8>(
        {{51, 9, 9, 9}, {160, 170, 180, 9}, {100, 150, 200, 9}, {28, 164, 228, 9}, {100, 9, 9, 9}}));
    // Each map keeps 0.8 of the background and takes 0.2 of its frame: red is 48 + 32 = 80, the
    // glow is 100 / 5 = 20, the depth uses the average 150 of its frame, and material red is 102.4
    // + 5.6 = 108.
    expectMaps(center, {80, 90, 100, 20}, 12000 + 150 * 257 / 5, {108, 84, 148, 255});

    knob.paintDepth = knob.paintMaterial = false;
    level.applyHostValue(0.75); // An eighth of a turn, which uncovers the corners.
    expectMaps(center, {80, 90, 100, 20}, 15000, editor.backgroundMaterial);
    // This point is 18 pixels from the centre both ways, about 25 along the diagonal, and so
    // outside the square of half-width 20.5 once that is turned by 45 degrees.
    expectBackground({2, 2});

    knob.paintDiffuse = false;
    // Neither the value nor the box has changed, so the knob must be told to redraw.
    knob.invalidateAll();
    expectBackground(center);
}

TEST_F(ImageKnob, AddsItsGlowToThePicturesWithoutWrapping) {
    UIImageKnob& knob = show(flatFrames<ColorRgba8>({{255, 0, 0, 0}, {}, {}, {}, {200, 0, 0, 0}}));
    knob.emissiveIdle = 5;
    knob.emissiveHovered = 30;
    knob.emissiveDragged = 160;
    const auto emissive = [&] {
        user.tick();
        return user.diffuseAt(center).a;
    };
    // The picture's glow of 200 is joined by 5, 30 and then 160. The last sum is 360, which would
    // wrap to 104 in eight bits and must stop at 255.
    EXPECT_EQ(emissive(), 205);
    user.moveTo(center);
    EXPECT_EQ(emissive(), 230);
    user.press(center);
    EXPECT_EQ(emissive(), 255);
}

TEST_F(ImageKnob, LaysThreePremultipliedFramesOverTheMaps) {
    constexpr std::uint16_t fifth = 13107;
    UIImageKnob& knob =
        show(flatFrames<ColorRgba16>({{65535, 0, 25700, fifth}, {9, 50000, 9, fifth}, {0, 65535, 0, fifth}}));
    knob.emissiveIdle = 100;
    // The colours in the file are multiplied by the coverage of 0.2 once: blue 25700 is 100 in
    // eight bits and adds 20 to 0.8 x 80 = 64. Depth is 12000 + 10000. The material's fourth
    // channel gets nothing from the frame and drops to 0.8 x 255 = 204. The knob's own glow of 100
    // is scaled to 20 as well.
    expectMaps(center, {48 + 51, 56, 64 + 20, 20}, 22000, {102, 51 + 51, 102, 204});
}

TEST_F(ImageKnob, SaturatesWhereAFilterOvershootsTheCoverage) {
    // Beside the black stripes, white rings above its own half coverage.
    editor.backgroundDiffuse = {255, 255, 255, 0};
    const Bytes stripes = pngFileOf(drawnImage(24, 8, [](int x, int) {
        const std::uint16_t level16 = x % 8 < 4 ? 65535 : 0;
        return ColorRgba16{level16, level16, level16, 32768};
    }));
    show(stripes);
    user.tick();
    for (int x = 1; x < 40; ++x)
        EXPECT_GT(user.diffuseAt({x, 20}).r, 120) << x;
}

TEST_F(ImageKnob, DrawsNothingWithoutSizeOrCoverage) {
    for (const Bytes& file : {fiveFrameKnobFile(8), threeFrameKnobFile(8)}) {
        UIImageKnob& knob = show(file);
        knob.setPosition({0, 0, 0, 41});
        knob.setPosition({0, 0, 41, 0});
    }
    // The nonzero colours would show if a frame were painted in spite of its zero coverage.
    show(flatFrames<ColorRgba8>({{0, 9, 9, 9}, {9, 9, 9, 9}, {9, 9, 9, 9}, {9, 9, 9, 9}, {9, 9, 9, 9}}));
    show(flatFrames<ColorRgba16>({{9, 9, 9, 0}, {9, 9, 9, 0}, {9, 9, 9, 0}}));
    // One look is enough for the four knobs, since they share the same corner and none may leave a
    // trace.
    expectBackground(center);
}

} // namespace
