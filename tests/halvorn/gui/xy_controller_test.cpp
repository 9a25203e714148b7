/*
 * Checks a pad that edits two parameters with one pointer, through its edit log and its pixels. A
 * press opens the gestures of both parameters before any value is written, y goes before x, and
 * both gestures close at the release. At the fixture's size x is (column - 4) / 100 and y is (104
 * - row) / 100, so the defaults put the point at {54, 79}.
 */
#include "halvorn/gui/xy_controller.h"
#include "support/edit_log.h"
#include "support/editor_harness.h"
#include "support/test_images.h"

#include <gtest/gtest.h>

namespace {

using namespace zandrel;
using namespace support;

/// Both ranges run over pixels 4 to 104.
struct XYController : testing::Test {
    LinearFloatParameter x{0, "x", "", 0, 1, 0.5f}, y{1, "y", "", 0, 1, 0.25f};
    BoolParameter power{2, "power", true};
    EditLog host{x, y, power};
    PlainEditor editor;
    halvorn::UIXYController& pad = editor.place<halvorn::UIXYController>({0, 0, 109, 109}, x, y, &power);
    EditorHarness user{editor};
};

TEST_F(XYController, AClickEnablesItAndThePointFollowsThePointer) {
    power.applyHostValue(0);
    // Both ends leave the range and are clamped: {1, 1} gives x = 0 and y = 1, and {24, 300} gives
    // x = (24 - 4) / 100 = 0.2 and y = 0.
    user.drag({1, 1}, {24, 300});
    EXPECT_EQ(host.take(), "begin 2; 2=1; end 2; begin 0; begin 1; 1=1; 0=0; 1=0; 0=0.2; end 0; end 1; ");
}

TEST_F(XYController, AltResetsAndFreezesAndShiftMovesFinely) {
    pad.setPosition({0, 0, 200, 100});
    user.held.altDown = true;
    user.press({10, 10});
    user.moveBy({30, 30});
    // Assigning the whole struct clears Alt, so the left button has to be named again to stay
    // down. The fine move is relative and equal on both axes, 10 pixels for 0.01, although the pad
    // is twice as wide as high.
    user.held = {.leftDown = true, .shiftDown = true};
    user.moveBy({10, 10});
    EXPECT_EQ(host.take(), "begin 0; begin 1; 1=0.25; 0=0.5; 1=0.24; 0=0.51; ");
}

TEST_F(XYController, TheRightButtonLocksAnAxisAndShowsItsGuide) {
    user.click({54, 54}, MouseButton::right);
    EXPECT_EQ(host.take(), "begin 0; begin 1; 1=0.5; 0=0.5; end 0; end 1; ");

    pad.axisLockEnabled = true;
    pad.guideThickness = 0.04f;
    for (const bool horizontally : {false, true}) {
        user.held.ctrlDown = horizontally;
        user.press({54, 54}, MouseButton::right);
        user.tick();
        // Only the guide along the axis that can still move is drawn: vertical without Ctrl,
        // horizontal with it.
        EXPECT_EQ(user.pixelAt({54, 15}).r == 220, !horizontally);
        EXPECT_EQ(user.pixelAt({15, 54}).r == 220, horizontally);
        user.release(MouseButton::right);
    }
    EXPECT_EQ(host.take(), "begin 0; begin 1; 1=0.5; end 0; end 1; begin 0; begin 1; 0=0.5; end 0; end 1; ");
}

TEST_F(XYController, PaintsItsPointGlowPreviewAndVeil) {
    // The red of the point, of its glow 10 pixels away, of the preview and of the bare pad.
    const auto reds = [&] {
        user.tick();
        const auto red = [&](IntPoint point) { return int{user.pixelAt(point).r}; };
        return std::array{red({54, 79}), red({64, 79}), red({20, 4}), red({100, 30})};
    };
    EXPECT_EQ(reds(), (std::array{185, 73, 60, 60}));
    power.applyHostValue(0);
    EXPECT_EQ(reds(), (std::array{179, 60, 60, 60}));
    user.moveTo({20, 0});
    // Row 0 is clamped to row 4, the top of the range, so the preview appears at {20, 4}.
    EXPECT_EQ(reds(), (std::array{180, 63, 129, 63}));
}

TEST_F(XYController, AnAxisWithoutRoomIsLeftAlone) {
    // A width of 9 leaves the x range from pixel 4 to pixel 4, where a position has no fraction.
    // Its gesture still opens and closes, but no value is written.
    pad.setPosition({0, 0, 9, 109});
    user.click({4, 14});
    EXPECT_EQ(host.take(), "begin 0; begin 1; 1=0.9; end 0; end 1; ");
}

} // namespace
