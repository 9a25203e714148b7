/*
 * Exercises a slider drawn without bitmaps and a layer that shows a picture, by reading the edit
 * log and the rendered pixels. The slider tests share one fixture, whose level starts at 0.5 and
 * so puts the handle at row 56. A press may first switch the power on, then either grabs the
 * handle or jumps to the pointer, and the drag continues from there.
 */
#include "halvorn/gui/raw_layer.h"
#include "halvorn/gui/raw_slider.h"
#include "support/edit_log.h"
#include "support/editor_harness.h"
#include "support/test_images.h"

#include <gtest/gtest.h>

namespace {

using namespace zandrel;
using namespace support;
using namespace halvorn;

/// The rail runs from row 106 up to row 6, and the handle can be grabbed within 12 pixels.
struct RawSlider : testing::Test {
    // The long tick lets changes of colour and size finish before the pixel is read.
    ColorRgba8 shownAt(IntPoint point) {
        user.tick(10);
        return user.pixelAt(point);
    }

    LinearFloatParameter level{0, "level", "", 0, 1, 0.5f};
    BoolParameter power{1, "power", true};
    EditLog host{level, power};
    PlainEditor editor;
    UIRawSlider& slider = editor.place<UIRawSlider>({0, 0, 20, 112}, level, &power);
    EditorHarness user{editor};
};

TEST_F(RawSlider, AClickGrabsOrJumpsOrResetsInTheGestureOfItsDrag) {
    // Row 67 is 11 rows from the handle, so it is grabbed without a jump. The drag is scaled by
    // the full height of 112, not by the rail's 100: 0.5 + 28 / 112 = 0.75.
    user.drag({10, 67}, {10, 39});
    EXPECT_EQ(host.take(), "begin 0; 0=0.75; end 0; ");

    power.applyHostValue(0);
    // The handle is now at row 31, out of reach, so the press jumps to (106 - 96) / 100 = 0.1
    // before the drag adds 0.25.
    user.drag({10, 96}, {10, 68});
    EXPECT_EQ(host.take(), "begin 1; 1=1; end 1; begin 0; 0=0.1; 0=0.35; end 0; ");

    user.press({10, 5}, MouseButton::left, /*isDoubleClick=*/true);
    user.click({10, 5}, MouseButton::right);
    EXPECT_EQ(host.take(), "begin 0; 0=0.5; end 0; begin 0; 0=1; end 0; ");
}

TEST_F(RawSlider, ColourTellsItsStateAndAGhostShowsWhereAClickWouldGo) {
    constexpr IntPoint onHandle{13, 56}, onTrail{10, 100}, onRail{10, 20};
    // Near the backdrop, where the canvas's blend is exact.
    slider.handleColorHovered = {100, 100, 100, 255};
    slider.handleColorDragged = {110, 110, 110, 255};
    EXPECT_EQ(shownAt(onRail), slider.trackColor);
    EXPECT_EQ(shownAt(onTrail), slider.handleColor);

    user.moveTo({0, 20});
    EXPECT_EQ(shownAt(onHandle), slider.handleColorHovered);
    EXPECT_EQ(shownAt(onRail), slider.ghostColor);
    user.moveTo({0, 45});
    // Row 45 is 11 rows from the handle: a click would grab it, not jump, so no ghost is drawn.
    EXPECT_EQ(shownAt({10, 45}), slider.trackColor);

    user.press({0, 45});
    EXPECT_EQ(shownAt(onTrail), slider.handleColorDragged);
    power.applyHostValue(0);
    EXPECT_EQ(shownAt(onHandle), slider.handleColorDisabled);
}

TEST_F(RawSlider, ALevelRectangleGrowsUnderThePointerAndRisesToTheRight) {
    slider.vertical = false;
    slider.handleShape = HandleShape::rectangle;
    slider.rectAspect = 2;
    slider.handleSizeIdle = 0.25f;
    slider.handleSizeActive = 0.5f;
    slider.centerLineRatio = 0.2f;
    slider.centerLineColor = {1, 2, 3, 255};
    slider.setPosition({0, 0, 140, 20});
    const auto aboveRail = [&] {
        return paintedArea(user.screen().crop({0, 0, 140, 8}), editor.backgroundDiffuse.withAlpha(255));
    };
    EXPECT_EQ(shownAt({62, 9}), slider.centerLineColor);
    // Half the handle's height is 0.25 * 20 = 5 and half its width twice that, which gives 60 to
    // 80 around the centre at 70.
    EXPECT_EQ(aboveRail(), (IntRect{60, 5, 80, 8}));
    user.moveTo({70, 10});
    user.tick(10);
    EXPECT_EQ(aboveRail(), (IntRect{50, 0, 90, 8}));

    // The rail now runs from 20 to 120, so the press gives (30 - 20) / 100 = 0.1, and the drag
    // adds 35 / 140 = 0.25.
    user.drag({30, 10}, {65, 10});
    EXPECT_EQ(host.take(), "begin 0; 0=0.1; 0=0.35; end 0; ");
}

TEST(RawLayer, IsCopiedOrResampledOncePerSizeAndLetsClicksThrough) {
    auto picture = randomImage<ColorRgba8>(20, 10, 1);
    fillEmissive(picture.view(), 255);
    PlainEditor editor;
    auto& layer = editor.place<UIRawLayer>({0, 0, 20, 10}, picture.view());
    EditorHarness user{editor};
    EXPECT_EQ(differingArea(picture.view(), user.screen()), IntRect{});
    EXPECT_FALSE(layer.hitTest({5, 5}));

    constexpr ColorRgba8 green{0, 255, 0, 255};
    fillPixels(picture.view(), green);
    layer.setPosition({0, 0, 50, 50});
    user.tick();
    // With the source cleared, green can only come from the copy resampled at the first tick of
    // this size.
    fillPixels(picture.view(), {});
    layer.invalidateAll();
    user.tick();
    EXPECT_EQ(user.pixelAt({49, 49}), green);
}

} // namespace
