/*
 * Compares a knob that has an enabling condition with a plain knob on the same parameter. The
 * condition is unmet at first, and the plain knob is given the colours that the other should then
 * show; the two painted areas must agree in both the diffuse and the material layer.
 */
#include "halvorn/gui/cond_knob.h"
#include "support/editor_harness.h"
#include "support/test_images.h"

#include <gtest/gtest.h>

namespace {

using namespace zandrel;
using namespace support;

/// The knob's own painting is the reference: an unmet conditional knob looks like a plain one of other
/// colours.
struct CondKnob : testing::Test {
    CondKnob() {
        knob.addEnablingCondition(power, 1);
        for (UIKnob* each : std::array<UIKnob*, 2>{&knob, &plain}) {
            // With the base at 0 the values 0.2 and 0.8 put the trail on either side of it, so
            // both lit colours come into play.
            each->trailBaseAngle = 0;
            each->useLitTrailColorBelow = true;
        }
    }

    void expectSameLook() {
        for (const double value : {0.2, 0.8}) {
            level.applyHostValue(value);
            user.tick();
            const PbrLayers left = user.layers().crop(knob.position());
            const PbrLayers right = user.layers().crop(plain.position());
            EXPECT_EQ(differingArea(left.diffuse, right.diffuse), IntRect{});
            EXPECT_EQ(differingArea(left.material, right.material), IntRect{});
        }
    }

    LinearFloatParameter level{0, "level", "", 0, 1, 0};
    BoolParameter power{1, "power", false};
    PlainEditor editor;
    halvorn::UICondKnob& knob = editor.place<halvorn::UICondKnob>({0, 0, 80, 80}, level);
    UIKnob& plain = editor.place<UIKnob>({80, 0, 160, 80}, level);
    EditorHarness user{editor};
};

TEST_F(CondKnob, IsDarkenedAndGreyedOnlyWhileUnmet) {
    plain.knobDiffuse = {209, 211, 212, 0};
    plain.dotDiffuseIdle = {154, 154, 154, 40};
    plain.dotMaterial = {128, 128, 128, 255};
    plain.litTrailColor = plain.litTrailColorBelow = {88, 88, 88, 192};
    plain.unlitTrailColor = {52, 52, 52, 8};
    expectSameLook();

    power.applyHostValue(1);
    // Assigns the KnobLook part alone: its members return to their defaults, apart from the one
    // named, and the plain knob keeps its parameter and place.
    static_cast<KnobLook&>(plain) = {.useLitTrailColorBelow = true};
    expectSameLook();
}

TEST_F(CondKnob, MayUseFixedColoursInstead) {
    knob.greyWhenUnmet = false;
    // Each colour gets its own red and alpha, so that two colours swapped by the knob would show.
    plain.knobDiffuse = knob.disabledKnobDiffuse = {10, 0, 0, 0};
    plain.dotDiffuseIdle = knob.disabledDotColor = {50, 0, 0, 1};
    plain.litTrailColor = knob.disabledLitTrailColor = {90, 0, 0, 2};
    plain.unlitTrailColor = knob.disabledUnlitTrailColor = {130, 0, 0, 3};
    plain.litTrailColorBelow = knob.disabledLitTrailColorBelow = {170, 0, 0, 4};
    expectSameLook();
}

} // namespace
