/*
 * Drives a row of push buttons that picks one value of a stepped parameter, using simulated mouse
 * input. Tests place the selector with show(), then compare the host's edit log or the painted
 * diffuse and depth layers. Reading the log also empties it, so each expected string covers only
 * the edits since the previous read.
 */
#include "halvorn/gui/push_radio.h"
#include "support/edit_log.h"
#include "support/editor_harness.h"
#include "support/test_images.h"

#include <gtest/gtest.h>

namespace {

using namespace zandrel;
using namespace support;
using halvorn::UIPushRadio;

constexpr IntRect rects[] = {{0, 0, 20, 20}, {30, 0, 50, 20}, {60, 0, 80, 20}, {90, 0, 110, 20}};

// Gives a button's centre: index 2 is {70, 10}, inside the rectangle from 60 to 80.
constexpr IntPoint button(int index) {
    return {30 * index + 10, 10};
}

struct PushRadio : testing::Test {
    UIPushRadio& show(SteppedParameter parameter, BoolParameter* enabledBy = nullptr) {
        editor.backgroundDiffuse.a = 5;
        auto& selector = editor.place<UIPushRadio>({0, 0, 120, 20}, parameter, enabledBy);
        selector.setButtonRects(rects);
        return selector;
    }

    // An alpha of 5 is the background that show() sets, so it marks a button without any glow.
    std::vector<int> glows() {
        user.tick();
        return {user.diffuseAt(button(0)).a, user.diffuseAt(button(1)).a, user.diffuseAt(button(2)).a};
    }

    IntegerParameter mode{0, "mode", "", 4, 6, 5};
    BoolParameter power{1, "power", false}, armed{2, "armed", false};
    EditLog host{mode, power, armed};
    PlainEditor editor;
    EditorHarness user{editor};
};

TEST_F(PushRadio, SelectsInACompleteGestureAtThePress) {
    show(mode);
    user.press(button(2));
    EXPECT_EQ(host.take(), "begin 0; 0=1; end 0; ");
    user.release();
    user.click(button(2));
    // Alt resets instead of selecting: the default 5 in 4 to 6 is written as (5 - 4) / (6 - 4) =
    // 0.5, although button 0 stands for 0.
    user.held.altDown = true;
    user.click(button(0));
    EXPECT_FALSE(user.click({25, 10}));
    EXPECT_FALSE(user.click(button(3)));
    EXPECT_EQ(host.take(), "begin 0; 0=1; end 0; begin 0; 0=0.5; end 0; ");
}

TEST_F(PushRadio, WithTwoChoicesEitherButtonToggles) {
    show(power);
    for (const int index : {0, 0, 1, 1}) {
        const bool before = power.currentValue();
        user.click(button(index));
        EXPECT_NE(power.currentValue(), before);
    }
}

TEST_F(PushRadio, PressesTheSelectedButtonInAndSaturates) {
    UIPushRadio& selector = show(mode);
    selector.pressDepth = -10000;
    user.tick(1.0 / 30);
    // The press eases in: 1/30 of a second covers 1 - 1/e of the way, and 10000 times that is
    // 6321.
    EXPECT_EQ(user.depthAt(button(1)), 15000 - 6321);

    mode.applyHostValue(0);
    // The depth is clamped to 16 bits: 15000 - 40000 stops at 0, and 15000 + 60000 at 65535.
    for (const auto& [pressDepth, expected] : {std::pair{-10000, 5000}, {-40000, 0}, {60000, 65535}}) {
        selector.pressDepth = pressDepth;
        selector.invalidateAll();
        user.tick(100);
        EXPECT_EQ(user.depthAt(button(0)), expected);
        EXPECT_EQ(paintedArea(user.layers().depth, defaultDepth), rects[0]);
    }
}

TEST_F(PushRadio, GlowsByStateAndEnablesItselfOnAClick) {
    UIPushRadio& selector = show(mode, &power);
    selector.addEnablingCondition(armed, 1);
    user.moveTo(button(0));
    EXPECT_EQ(glows(), (std::vector{5, 5, 5}));

    selector.enableOnClick = true;
    selector.emissiveSelectedDisabled = 9;
    power.applyHostValue(0);
    EXPECT_EQ(glows(), (std::vector{20, 9, 5}));
    user.moveTo(button(2));
    EXPECT_EQ(glows(), (std::vector{5, 9, 20}));

    user.click(button(0));
    // The condition given at construction is met before the value is chosen and the added one
    // after it, each in its own gesture.
    EXPECT_EQ(host.take(), "begin 1; 1=1; end 1; begin 0; 0=0; end 0; begin 2; 2=1; end 2; ");
    user.moveTo(button(1));
    EXPECT_EQ(glows(), (std::vector{60, 20, 5}));
    user.leaveWindow();
    user.settle();
    armed.applyHostValue(0);
    EXPECT_EQ(glows(), (std::vector{9, 5, 5}));
}

TEST_F(PushRadio, TakesAnyNumberOfRectanglesAndRedrawsOnlyForNewOnes) {
    UIPushRadio& selector = show(mode);
    user.moveTo(button(2));
    user.settle();
    selector.setButtonRects(rects);
    EXPECT_TRUE(user.tick().isEmpty());

    selector.setButtonRects(std::span{rects}.first(1));
    // The selected button 1 and the hovered button 2 have both lost their rectangles, so neither
    // can glow.
    EXPECT_EQ(glows(), (std::vector{5, 5, 5}));
    EXPECT_FALSE(user.click(button(2)));
    selector.setButtonRects(rects);
    EXPECT_TRUE(user.click(button(2)));
}

} // namespace
