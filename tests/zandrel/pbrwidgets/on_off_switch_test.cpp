/*
 * Drives the switch with simulated mouse, keys and time, then checks the edits that reach the host
 * and the pixels of the painted layers. The fixture builds the parameter first, then the host log
 * on it, the editor that holds the lever, and last the harness on that editor. After a change, a
 * test ticks before it reads pixels again.
 */
#include "support/edit_log.h"
#include "support/editor_harness.h"
#include "support/test_images.h"
#include "zandrel/pbrwidgets/on_off_switch.h"

#include <gtest/gtest.h>

namespace {

using namespace zandrel;
using namespace support;

struct OnOffSwitch : testing::Test {
    /// Long enough for the lever to arrive exactly.
    void finishMoving() { user.tick(100); }

    static constexpr IntPoint middle{35, 60};

    BoolParameter power{0, "power", false};
    EditLog host{power};
    PlainEditor editor;
    UIOnOffSwitch& lever = editor.place<UIOnOffSwitch>({10, 10, 60, 110}, power);
    EditorHarness user{editor};
};

TEST_F(OnOffSwitch, TogglesAtThePressAndEndsItsGestureAtTheRelease) {
    // The corner (10, 10) lies outside the painted area, which starts at (15, 20), yet a press
    // there counts.
    EXPECT_TRUE(user.press({10, 10}));
    EXPECT_FALSE(user.press(middle, MouseButton::right));
    EXPECT_EQ(host.take(), "begin 0; 0=1; ");
    user.release();
    user.click(middle);
    // With Alt held, a click sets the default value instead of the opposite one: the value is
    // already 0 here, so a toggle would log 0=1.
    user.held.altDown = true;
    user.click(middle);
    EXPECT_EQ(host.take(), "end 0; begin 0; 0=0; end 0; begin 0; 0=0; end 0; ");
}

TEST_F(OnOffSwitch, TiltsAndLightsUpAsItFollowsItsParameter) {
    EXPECT_EQ(paintedArea(user.layers().diffuse, editor.backgroundDiffuse), (IntRect{15, 20, 55, 100}));
    EXPECT_EQ(user.materialAt(middle), lever.materialColor);
    EXPECT_EQ(user.depthAt({10, 10}), 0);
    EXPECT_EQ(user.depthAt({15, 20}), 30000);
    EXPECT_NEAR(user.depthAt({54, 80}), 7500, 1);

    power.applyHostValue(1);
    user.tick(0.1);
    EXPECT_EQ(user.diffuseAt(middle).a, 126); // 200 (1 - 1/e)
    finishMoving();
    EXPECT_EQ(user.diffuseAt(middle), lever.onColor);
    EXPECT_NEAR(user.depthAt({54, 80}), 22500, 1);

    lever.orientation = Orientation::horizontal;
    // Hovering adds to the alpha: 230 plus the 40 that the next test sees would pass 255, so the
    // sum is held there.
    lever.onColor.a = 230;
    user.moveTo(middle);
    finishMoving();
    EXPECT_NEAR(user.depthAt({25, 80}), 7500, 1);
    EXPECT_EQ(user.diffuseAt(middle).a, 255);
}

TEST_F(OnOffSwitch, PaintsOnlyTheMapsItIsAskedTo) {
    lever.paintDiffuse = lever.paintMaterial = lever.paintBaseDepth = false;
    user.moveTo(middle);
    user.tick();
    EXPECT_EQ(user.diffuseAt(middle), editor.backgroundDiffuse.withAlpha(40));
    EXPECT_EQ(user.materialAt(middle), editor.backgroundMaterial);
    EXPECT_EQ(paintedArea(user.layers().depth, defaultDepth), (IntRect{15, 20, 55, 100}));

    lever.paintEmissiveOnly = lever.paintDepth = false;
    // The base depth has no effect while paintDepth is off.
    lever.paintBaseDepth = true;
    lever.invalidateAll();
    user.tick();
    EXPECT_EQ(user.diffuseAt(middle), editor.backgroundDiffuse);
    EXPECT_EQ(paintedArea(user.layers().depth, defaultDepth), IntRect{});
}

} // namespace
