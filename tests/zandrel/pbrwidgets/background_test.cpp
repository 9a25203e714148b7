/*
 * Checks the background of the editor against pictures made from fixed random seeds. The fixture
 * encodes them to PNG, hands the bytes to the widget or its decoders, and keeps the unencoded
 * images as the reference for what comes back. The widget tests run through an editor harness, and
 * the decoder tests call the loading functions directly. Layers are compared over whole areas, so
 * one wrong pixel fails.
 */
#include "support/allocation_counter.h"
#include "support/editor_harness.h"
#include "support/test_images.h"
#include "support/widget_pictures.h"
#include "zandrel/graphics/resample.h"
#include "zandrel/pbrwidgets/pbr_background_gui.h"

#include <gtest/gtest.h>

namespace {

using namespace zandrel;
using namespace support;

constexpr IntPoint fullSize{80, 60};
// The two scales allow windows of 40 x 30 and 80 x 60.
constexpr SizePolicy twoSizes{.defaultSize = fullSize, .scalesX = {0.5f, 1}};

struct Background : testing::Test {
    OwnedImage<ColorRgba8> color = randomImage<ColorRgba8>(fullSize.x, fullSize.y, 1);
    OwnedImage<ColorL8> emissive = randomImage<ColorL8>(fullSize.x, fullSize.y, 2);
    OwnedImage<ColorRgba8> material = randomImage<ColorRgba8>(fullSize.x, fullSize.y, 3);
    OwnedImage<ColorL16> depth = randomImage<ColorL16>(fullSize.x, fullSize.y, 4);
    // The expected diffuse layer carries the emissive picture in its alpha, so one map holds both
    // colour and glow.
    OwnedImage<ColorRgba8> diffuse = drawnImage(fullSize.x, fullSize.y, [&](int x, int y) {
        return color.view().at(x, y).withAlpha(emissive.view().at(x, y).l);
    });

    // Members are initialised in the order of declaration, so files must stay above pictures,
    // which is built from it.
    const Bytes files[5] = {pngFileOf(color), pngFileOf(emissive), pngFileOf(material), pngFileOf(depth),
                            pngFileOf(filledImage<ColorRgba8>(16, 16, {0, 0, 0, 255}))};
    BackgroundPictures pictures{files[0], files[1], files[2], files[3], files[4]};
};

template <typename Pixel>
void expectResampled(ImageView<Pixel> map, const OwnedImage<Pixel>& picture, ResampleFilter filter) {
    ResampleScratch scratch;
    OwnedImage<Pixel> expected{map.width, map.height};
    resampleOrCopy(picture.view(), expected.view(), filter, scratch);
    EXPECT_EQ(differingArea(map, expected.view()), IntRect{});
}

TEST_F(Background, FillsTheMapsFromItsPicturesAtEverySize) {
    PBRBackgroundGUI editor{twoSizes, pictures, PlainEditor::unlit};
    EditorHarness user{editor};
    // Going back to 80 x 60 shows that the maps are refilled from the pictures and not enlarged
    // from the 40 x 30 ones.
    for (const EditorSize size : {EditorSize{80, 60}, {40, 30}, {80, 60}}) {
        ASSERT_TRUE(editor.applyWindowSize(size));
        user.tick();
        ASSERT_EQ(user.layers().diffuse.width, size.width);
        expectResampled(user.layers().diffuse, diffuse, ResampleFilter{11});
        expectResampled(user.layers().material, material, ResampleFilter{0});
        expectResampled(user.layers().depth, depth, ResampleFilter{13});
    }
}

TEST_F(Background, RestoresOnlyWhatIsDirtyAndDecodesAgainOnlyOnRequest) {
    PBRBackgroundGUI editor{twoSizes, pictures, PlainEditor::unlit};
    EditorHarness user{editor};
    const IntRect dirty[] = {{10, 20, 30, 25}};
    // The counter lives inside the lambda, so allocations made by the harness or the expectations
    // are left out.
    const auto allocationsOfDrawing = [&] {
        const AllocationCounter allocations;
        editor.drawPbrLayers(user.layers(), dirty);
        return allocations.count();
    };
    // Clearing the layers first makes paintedArea report what the next drawing wrote, so a pixel
    // restored outside the dirty rectangle would widen it.
    user.layers().fill({}, {}, {});
    EXPECT_EQ(allocationsOfDrawing(), 0u);
    EXPECT_EQ(paintedArea(user.layers().diffuse), dirty[0]);
    EXPECT_EQ(differingArea(user.layers().depth.crop(dirty[0]), depth.view().crop(dirty[0])), IntRect{});

    // The first drawing after the request decodes and allocates. The second must not, which shows
    // that the request is used up.
    editor.reloadRequested = true;
    EXPECT_GT(allocationsOfDrawing(), 0u);
    EXPECT_EQ(allocationsOfDrawing(), 0u);
}

TEST_F(Background, ReflectsItsSkyBox) {
    const Bytes redSky = pngFileOf(filledImage<ColorRgba8>(16, 16, {255, 0, 0, 255}));
    // Builds a fresh editor for the pictures as they are now, then sums red and blue over the
    // middle row of the screen.
    const auto summedColor = [&] {
        PBRBackgroundGUI editor{twoSizes, pictures};
        EditorHarness user{editor};
        IntPoint redAndBlue;
        for (const ColorRgba8 pixel : user.screen().rowSpan(30))
            redAndBlue = redAndBlue + IntPoint{pixel.r, pixel.b};
        return redAndBlue;
    };
    const IntPoint underBlack = summedColor();
    pictures.skybox = redSky;
    const IntPoint underRed = summedColor();
    // Blue serves as the control: red must gain over 500 more than blue across 80 pixels, a little
    // over 6 per pixel, so a sky that merely brightens the screen does not pass.
    EXPECT_GT(underRed.x - underBlack.x, 500 + underRed.y - underBlack.y);
}

TEST_F(Background, DoesNotGlowWithoutAnEmissivePicture) {
    pictures.emissive = {};
    const BackgroundImages images = loadBackgroundImages(pictures, nullptr);
    EXPECT_EQ(images.diffuse.view().at(7, 9), color.view().at(7, 9).withAlpha(0));
    EXPECT_EQ(images.depth.view().at(7, 9), depth.view().at(7, 9));
}

TEST_F(Background, AveragesAColourDepthPictureAtSixteenBits) {
    // The sum is scaled by 257 before the division by three, and the fraction is dropped: 1 x 257
    // / 3 gives 85, and 61 x 257 / 3 gives 5225. Averaging at eight bits would turn the second
    // pixel into 0. The differing alphas must have no effect.
    const ColorRgba8 colors[] = {{255, 255, 255, 0}, {1, 0, 0, 255}, {10, 20, 31, 99}};
    const auto map = decodeDepthMap(pngFileOf(drawnImage(3, 1, [&](int x, int) { return colors[x]; })));
    for (int x = 0; const int expected : {65535, 85, 5225})
        EXPECT_EQ(map.view().at(x++, 0).l, expected);
}

TEST_F(Background, StopsOnAFaultyBuiltInPicture) {
    EXPECT_DEATH((void)decodeRgba8(Bytes{1, 2, 3}), "");
    // Both files decode, but one is 80 x 60 and the other 16 x 16, so they cannot be joined pixel
    // by pixel.
    EXPECT_DEATH((void)decodeDiffuseWithEmissive(files[0], files[4]), "");
}

} // namespace
