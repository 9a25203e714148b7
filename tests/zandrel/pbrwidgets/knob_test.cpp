/*
 * Checks how a drawn knob turns pointer movement into parameter edits, and how it paints its body,
 * dots and trail. Input goes through the harness to the knob, and its edits reach the log, whose
 * take() returns the gestures and normalised values as one line of text. The drawing tests change
 * fields of the knob or the value from the host, let the editor redraw and then read pixels at
 * known distances from the centre. Fields set directly need redraw() or another cause for
 * redrawing before pixels are read.
 */
#include "support/edit_log.h"
#include "support/editor_harness.h"
#include "support/test_images.h"
#include "zandrel/pbrwidgets/knob.h"

#include <gtest/gtest.h>

namespace {

using namespace zandrel;
using namespace support;

/// A knob of 101 pixels, whose centre is a whole pixel and whose body has a radius of 40.
struct Knob : testing::Test {
    Knob() {
        // The radius is a fraction of half the box, which is 50.5 pixels.
        knob.knobRadius = 40 / 50.5f;
        knob.setSensitivity(1.01f); // A hundredth for each pixel.
        redraw();
    }

    // Also waits for fades to end, so that pixels are read in a steady state.
    void redraw() {
        knob.invalidateAll();
        user.settle();
    }

    static constexpr IntPoint center{60, 70};

    LinearFloatParameter level{0, "level", "", 0, 10, 5};
    IntegerParameter steps{1, "steps", "", 0, 4, 0};
    // The parameters come before the log that is built from them, and the editor before the knob
    // placed in it, as members are initialised in this order.
    EditLog host{level, steps};
    PlainEditor editor{{300, 150}};
    UIKnob& knob = editor.place<UIKnob>({10, 20, 111, 121}, level);
    EditorHarness user{editor};
};

TEST_F(Knob, DragsInOneGestureAndFinelyWithCtrlOrShift) {
    // Up 10 adds 0.1, and the sideways move edits nothing. Ctrl or shift makes a pixel count a
    // tenth, so up 10 adds 0.01 and down 20 takes 0.02. Alt returns to the default of 0.5. The
    // button stays down throughout, hence a single begin and end.
    user.press(center);
    user.moveBy({0, -10});
    user.moveBy({30, 0});
    user.held.ctrlDown = true;
    user.moveBy({0, -10});
    user.held = {.shiftDown = true};
    user.moveBy({0, 20});
    user.held = {.altDown = true};
    user.moveBy({0, 1});
    user.release();
    EXPECT_EQ(host.take(), "begin 0; 0=0.6; 0=0.61; 0=0.59; 0=0.5; end 0; ");
}

TEST_F(Knob, StaysAtAnEndUntilThePointerReturnsOrTheDragEnds) {
    user.press(center);
    // The first move hits the bottom with the pointer at 60. It goes on to 90 and back to 65,
    // which is still beyond 60 and edits nothing. At 57 it is 3 pixels above that height, so the
    // value is 0.03 and not 0. The last move overshoots the top and stops at 1.
    for (const int dy : {60, 30, -25, -8, -200})
        user.moveBy({0, dy});
    user.release();
    EXPECT_EQ(host.take(), "begin 0; 0=0; 0=0.03; 0=1; end 0; ");

    // The next drag inherits neither the height at which the end was reached nor the movement beyond it.
    level.applyHostValue(0.05);
    user.press(center);
    user.moveBy({0, 10});
    user.moveBy({0, 30});
    user.release();
    level.applyHostValue(0.5);
    // The first drag met its end at a height of 10, and this one runs from 20 to 30. Had that
    // height been kept, the pointer would count as still beyond the end and nothing would be
    // edited.
    user.drag(center + IntPoint{0, 20}, center + IntPoint{0, 30});
    EXPECT_EQ(host.take(), "begin 0; 0=0; end 0; begin 0; 0=0.4; end 0; ");
}

TEST_F(Knob, ResetsInAGestureOfItsOwnAndDragsOnFromThere) {
    level.applyHostValue(0.9);
    // The reset is a complete gesture before the drag opens a second one, and the drag counts from
    // the reset value: 0.5 - 0.1 = 0.4.
    user.press(center, MouseButton::left, /*isDoubleClick=*/true);
    user.moveBy({0, 10});
    user.release();
    EXPECT_EQ(host.take(), "begin 0; 0=0.5; end 0; begin 0; 0=0.4; end 0; ");

    user.held.altDown = true;
    user.click(center, MouseButton::right);
    // The drag that follows the reset opens and closes without an edit, as the pointer did not
    // move.
    EXPECT_EQ(host.take(), "begin 0; 0=0.5; end 0; begin 0; end 0; ");
}

TEST_F(Knob, IgnoresItsCornersAndTheWheel) {
    // The point is inside the box but 48 pixels from the centre both ways, about 68 in all, and so
    // outside the circle.
    EXPECT_FALSE(user.click({12, 22}));
    EXPECT_FALSE(user.turnWheel(center, 1));
    EXPECT_EQ(host.take(), "");
}

TEST_F(Knob, AddsUpMovementsTooSmallForAStep) {
    editor.place<UIKnob>({150, 0, 250, 100}, steps);
    user.press({200, 50});
    // Seven moves make 49 pixels, one short of the half step. None of them is enough alone, so the
    // knob has to keep the sum and not start again from the rounded parameter.
    for (int move = 0; move < 7; ++move)
        user.moveBy({0, -7});
    EXPECT_EQ(steps.currentValue(), 0);
    user.moveBy({0, -7}); // Past half a step, which is 50 pixels.
    EXPECT_EQ(steps.currentValue(), 1);
}

TEST_F(Knob, KeepsItsValueWhenItLosesItsHeightDuringADrag) {
    user.press(center);
    // A pixel's share of the range depends on the height, which is now zero. Moves must then leave
    // the value alone, and closing the editor must still end the open gesture.
    knob.setPosition({10, 20, 111, 20});
    user.moveBy({5, 0});
    user.moveBy({0, 5});
    user.tick();
    editor.closeEditor();
    EXPECT_EQ(host.take(), "begin 0; end 0; ");
}

TEST_F(Knob, LetsASubclassSnapTheValue) {
    struct SnappingKnob : UIKnob {
        using UIKnob::UIKnob;
        // Snaps to eighths. Three moves of 10 pixels bring the unsnapped value to 0.525, 0.55 and
        // 0.575, of which the last is the first to round to 0.625. If each move started from the
        // snapped value, the knob would stay at 0.5.
        double adjustDraggedValue(double value, MouseState) override { return std::round(value * 8) / 8; }
    };
    editor.place<SnappingKnob>({150, 0, 250, 100}, level);
    user.press({200, 50});
    for (int move = 0; move < 3; ++move)
        user.moveBy({0, -10});
    EXPECT_EQ(host.take(), "begin 0; 0=0.625; ");
}

TEST_F(Knob, ShapesItsBodyByStyle) {
    // Depths at 0, 20 and 38 pixels from the centre, over a background of 15000.
    const auto over = [](double weight) { return 15000 + weight * (65535 - 15000); };
    // The slopes are quadratic in the distance. At 38 pixels, 40² - 38² = 156 is divided by the
    // same difference for the inner edge of the slope: 40² - 24² = 1024 when dished, 40² - 35² =
    // 375 when bevelled and 40² = 1600 for the cone. The dish rises from 38400 in the middle to
    // full depth at 24. The dome uses squares less 4, as in 400 - 4 = 396. An unknown style leaves
    // the depth as it was.
    const struct {
        KnobStyle style;
        double depths[3];
    } cases[] = {
        {KnobStyle::dished, {38400, 38400 + (65535 - 38400) * 400 / 576.0, over(156 / 1024.0)}},
        {KnobStyle::bevelled, {65535, 65535, over(156 / 375.0)}},
        {KnobStyle::cone, {65535, over(0.75), over(156 / 1600.0)}},
        {KnobStyle::dome,
         {65535, over(1 - std::pow(396 / 1596.0, 1.2)), over(1 - std::pow(1440 / 1596.0, 1.2))}},
        {KnobStyle{4}, {15000, 15000, 15000}},
    };
    // Dots would cover the body at some of the measured points.
    knob.dotCount = 0;
    for (const auto& [style, depths] : cases) {
        knob.knobStyle = style;
        redraw();
        for (int i = 0; const int distance : {0, 20, 38})
            EXPECT_NEAR(user.depthAt(center + IntPoint{distance, 0}), depths[i++], 2)
                << static_cast<int>(style);
    }
    // The last style painted no depth, but the material of the body is still there.
    EXPECT_EQ(user.materialAt(center), knob.knobMaterial);
    // The area reaches 39 pixels from the centre each way, so a pixel at a distance of exactly 40
    // is not painted.
    EXPECT_EQ(paintedArea(user.layers().material, editor.backgroundMaterial), (IntRect{21, 31, 100, 110}));
}

TEST_F(Knob, GlowsInsideItsCircleAndSinksWhileDragged) {
    knob.knobStyle = KnobStyle::cone;
    knob.knobEmissiveDragged = 90;
    const auto emissiveAfterMoving = [&](IntPoint point) {
        user.moveTo(point);
        user.settle();
        return user.diffuseAt(center).a;
    };
    // A corner of the box does not count as hovering, just as it does not take a click.
    EXPECT_EQ(emissiveAfterMoving({12, 22}), 0);
    EXPECT_EQ(emissiveAfterMoving(center), 30);
    EXPECT_EQ(emissiveAfterMoving({200, 70}), 0);

    user.press(center);
    EXPECT_TRUE(user.settle());
    EXPECT_EQ(user.diffuseAt(center), (ColorRgba8{233, 235, 236, 90}));
    // The middle of the cone is at 65535 when idle and sinks to about 45000 while held.
    EXPECT_NEAR(user.depthAt(center), 45000, 50);
    EXPECT_NEAR(user.diffuseAt(center - IntPoint{0, 28}).a, 215, 1); // The first dot, drawn inwards.
}

TEST_F(Knob, TurnsItsDotsWithAutomation) {
    knob.minAngle = -std::numbers::pi_v<float> / 2;
    knob.maxAngle = -knob.minAngle;
    // Two dots lie opposite each other, and the second shrinks to nothing, so the remaining one
    // marks the angle 32 pixels from the centre.
    knob.dotCount = 2;
    knob.dotRadiusQuarter = knob.dotRadiusFirst / 2; // Leaves nothing of the dot opposite the first.
    for (const auto& [value, offset] : {std::pair{0.0, IntPoint{-32, 0}}, {0.5, {0, -32}}, {1.0, {32, 0}}}) {
        level.applyHostValue(value);
        user.tick();
        EXPECT_EQ(user.diffuseAt(center + offset), knob.dotDiffuseIdle) << value;
        EXPECT_EQ(user.materialAt(center + offset), knob.dotMaterial);
        EXPECT_EQ(user.depthAt(center + offset), 65000);
        EXPECT_EQ(user.diffuseAt(center - offset), knob.knobDiffuse);
    }
}

TEST_F(Knob, LightsItsTrailFromTheBaseToTheValue) {
    // The trail runs outside the body, whose radius is 40, so 46 pixels out the body cannot cover
    // it.
    const IntPoint left = center + IntPoint{-46, 0}, right = center + IntPoint{46, 0};
    EXPECT_EQ(user.diffuseAt(left), knob.litTrailColor);
    EXPECT_EQ(user.diffuseAt(right), knob.unlitTrailColor);
    // The trail leaves a gap at the bottom, where the background shows.
    EXPECT_EQ(user.diffuseAt(center + IntPoint{0, 46}), editor.backgroundDiffuse);

    // With its base at the top, the trail is lit to the left for values under the middle and to
    // the right for those above it. The alpha of 100 comes out as 200 during the press.
    knob.trailBaseAngle = 0;
    knob.useLitTrailColorBelow = true;
    knob.litTrailColorBelow.a = 100;
    level.applyHostValue(0);
    user.press(center);
    user.tick();
    EXPECT_EQ(user.diffuseAt(left), knob.litTrailColorBelow.withAlpha(200));
    EXPECT_EQ(user.diffuseAt(right), knob.unlitTrailColor);

    // A hundred pixels cover the full range from 0 to 1, so the lit part changes sides and goes
    // back to the ordinary lit colour.
    user.moveBy({0, -100});
    user.tick();
    EXPECT_EQ(user.diffuseAt(left), knob.unlitTrailColor);
    EXPECT_EQ(user.diffuseAt(right), knob.litTrailColor.withAlpha(255));

    knob.trailOffsetX = -0.1f; // Four pixels.
    redraw();
    // The button is still down, so the shifted trail keeps its alpha of 255, now 42 pixels to the
    // right of the centre instead of 46.
    EXPECT_EQ(user.diffuseAt(right), editor.backgroundDiffuse);
    EXPECT_EQ(user.diffuseAt(right - IntPoint{4, 0}), knob.litTrailColor.withAlpha(255));
}

} // namespace
