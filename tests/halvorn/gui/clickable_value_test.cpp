/*
 * Checks a small spot that stores one fixed value in its parameter when clicked, through the host
 * log for the edit and through the painted area for the look.
 */
#include "halvorn/gui/clickable_value.h"
#include "support/edit_log.h"
#include "support/editor_harness.h"
#include "support/test_images.h"

#include <gtest/gtest.h>

namespace {

using namespace zandrel;
using namespace support;
using namespace halvorn;

struct ClickableValue : testing::Test {
    // Where the diffuse layer differs from the background; empty if nothing is drawn.
    IntRect spotArea() {
        user.tick();
        return paintedArea(user.layers().diffuse, editor.backgroundDiffuse);
    }

    LinearFloatParameter level{0, "level", "", 0, 10, 0};
    EditLog host{level};
    PlainEditor editor;
    UIClickableValue& spot = editor.place<UIClickableValue>({0, 0, 21, 21}, level, 4.0f);
    EditorHarness user{editor};
};

TEST_F(ClickableValue, AClickStoresItsValueWithinTheRange) {
    user.click({0, 0});
    // Above the range of 0 to 10, so it is stored as 10, normalized 1.
    spot.clickValue = 99;
    user.click({20, 20}, MouseButton::right);
    EXPECT_EQ(host.take(), "begin 0; 0=0.4; end 0; begin 0; 0=1; end 0; ");
}

TEST_F(ClickableValue, IsADiscOrASquareThatMayShowOnlyUnderThePointer) {
    EXPECT_EQ(spotArea(), (IntRect{8, 8, 13, 13}));
    EXPECT_EQ(user.diffuseAt({10, 10}), spot.idleColor);

    spot.spotShape = SpotShape::square;
    spot.onlyWhenHovered = true;
    user.moveTo({1, 1});
    EXPECT_EQ(spotArea(), (IntRect{7, 7, 13, 13}));
    EXPECT_EQ(user.diffuseAt({7, 7}), spot.hoverColor);
    user.moveTo({50, 50});
    EXPECT_EQ(spotArea(), IntRect{});
}

TEST_F(ClickableValue, AnUnknownShapeIsFatal) {
    // The threadsafe style runs the test again in a new process instead of going on in a forked
    // copy.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    spot.spotShape = SpotShape{2};
    const IntRect whole[] = {spot.position()};
    EXPECT_DEATH(spot.drawPbrLayers(user.layers(), whole), "");
}

} // namespace
