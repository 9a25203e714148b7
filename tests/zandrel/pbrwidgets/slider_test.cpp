/*
 * Checks a slider's drag arithmetic through the logged edits, and its look through single pixels
 * and painted areas. The tests share one slider, 100 pixels high, on a parameter from 0 to 1. The
 * stepped parameter is known to the host log from the start, but gets a slider just in the test
 * that drags it.
 */
#include "support/edit_log.h"
#include "support/editor_harness.h"
#include "support/test_images.h"
#include "zandrel/pbrwidgets/slider.h"

#include <gtest/gtest.h>

namespace {

using namespace zandrel;
using namespace support;

/// The track covers columns 16 to 23 and rows 9 to 90, the rail rows 11 to 89, and at the default value the
/// handle covers columns 6 to 33 and rows 38 to 62.
struct Slider : testing::Test {
    // Track and handle both paint depth, but the track leaves the material alone, so the material
    // map shows the handle by itself.
    IntRect handleArea() { return paintedArea(user.layers().material, editor.backgroundMaterial); }

    LinearFloatParameter level{0, "level", "", 0, 1, 0.5f};
    IntegerParameter steps{1, "steps", "", 0, 4, 0};
    EditLog host{level, steps};
    PlainEditor editor;
    UISlider& slider = editor.place<UISlider>({0, 0, 40, 100}, level);
    EditorHarness user{editor};
};

TEST_F(Slider, DragsByItsHeightAndStaysPinnedAtAnEnd) {
    slider.setSensitivity(2);
    user.press({20, 50});
    // A pixel is worth 2/100 here. From 50 to 45 adds 0.1; from 45 to 90 would pass 0 and stops
    // there. The moves to 120 and back to 100 log nothing, and the 10 pixels from 100 to 90 then
    // give 0.2.
    for (const int y : {45, 90, 120, 100, 90, 80})
        user.moveTo({20, y});
    // Ctrl makes the motion ten times finer: 25 pixels add 0.05 instead of 0.5. Alt then brings
    // back the default, 0.5.
    user.held.ctrlDown = true;
    user.moveTo({20, 55});
    user.held.altDown = true;
    user.moveTo({20, 54});
    user.release();
    EXPECT_EQ(host.take(), "begin 0; 0=0.6; 0=0; 0=0.2; 0=0.4; 0=0.45; 0=0.5; end 0; ");
}

TEST_F(Slider, CarriesLessThanAStepThroughOneDragButNotIntoTheNext) {
    editor.place<UISlider>({50, 0, 90, 100}, steps);
    // At one full range per height, 10 pixels are 0.4 of a step. Three drags would make 1.2 steps
    // if the rest were carried over; below, 25 pixels within one drag make a whole step.
    for (int drag = 0; drag < 3; ++drag)
        user.drag({70, 50}, {70, 40});
    EXPECT_EQ(steps.currentValue(), 0);

    user.press({70, 50});
    for (int move = 0; move < 5; ++move)
        user.moveBy({0, -5});
    EXPECT_EQ(steps.currentValue(), 1);
}

TEST_F(Slider, PaintsTrackRailTrailAndHandle) {
    EXPECT_EQ(handleArea(), (IntRect{6, 38, 34, 63}));
    EXPECT_EQ(paintedArea(user.layers().depth, editor.backgroundDepth), (IntRect{6, 9, 34, 91}));
    EXPECT_EQ(user.depthAt({16, 9}), 30000);
    EXPECT_EQ(user.diffuseAt({15, 11}), editor.backgroundDiffuse);
    EXPECT_EQ(user.diffuseAt({16, 10}), (ColorRgba8{128, 128, 128, 0}));
    EXPECT_EQ(user.diffuseAt({23, 11}), slider.trackColor);
    EXPECT_EQ(user.diffuseAt({16, 89}), slider.litTrailColor);
    EXPECT_EQ(user.diffuseAt({6, 38}), slider.handleColor);

    // The trail now starts at the base, row 50, and runs down to the handle, in the colour for
    // values below the base.
    slider.trailBase = 0.5f;
    slider.litTrailColorBelow = {1, 2, 3, 4};
    level.applyHostValue(0.25);
    user.tick();
    EXPECT_EQ(user.diffuseAt({20, 49}), slider.trackColor);
    EXPECT_EQ(user.diffuseAt({20, 50}), slider.litTrailColorBelow);
    EXPECT_EQ(user.diffuseAt({20, 85}), slider.trackColor);
}

TEST_F(Slider, HandleGlowsWhenHoveredAndShrinksWhenDragged) {
    user.moveTo({20, 50});
    user.tick(1);
    EXPECT_EQ(user.diffuseAt({20, 50}).a, 66);

    user.press({20, 50});
    user.tick(1);
    EXPECT_EQ(user.diffuseAt({20, 50}).a, 16);
    EXPECT_EQ(user.diffuseAt({20, 80}).a, 195);
    EXPECT_EQ(handleArea(), (IntRect{7, 39, 33, 61}));
}

TEST_F(Slider, EachHandleStyleHasItsRelief) {
    constexpr int rows[] = {38, 44, 50, 57};
    // The ridge climbs 30000 over the 12 rows from 38 to 50 and falls again over 13, so row 57 has
    // 50000 - 7 * 30000 / 13 = 33846. The groove is its mirror image.
    constexpr std::pair<HandleStyle, std::array<int, 4>> reliefs[] = {
        {HandleStyle::doubleRidge, {15000, 65535, 51400, 65535}},
        {HandleStyle::ridge, {20000, 35000, 50000, 33846}},
        {HandleStyle::groove, {50000, 35000, 20000, 36154}},
        {HandleStyle::flat, {50000, 50000, 50000, 50000}},
        {HandleStyle{5}, {15000, 15000, 15000, 15000}}};
    for (const auto& [style, depths] : reliefs) {
        slider.handleStyle = style;
        slider.invalidateAll();
        user.tick();
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(user.depthAt({8, rows[i]}), depths[i], 2) << static_cast<int>(style) << " at " << i;
    }
}

} // namespace
