/*
 * Checks two widgets that draw text: a hint that appears while the user holds a parameter, and a
 * box that collects typed characters. The hint's tests advance time in chosen steps and read its
 * animation from the layers; an open EditGesture stands for the user's hand on the control.
 * Finished text is compared with an image drawn by the same font, so placement, size and colour
 * must match to the pixel.
 */
#include "support/editor_harness.h"
#include "support/test_images.h"
#include "zandrel/client/float_parameters.h"
#include "zandrel/client/stepped_parameters.h"
#include "zandrel/graphics/text_face.h"
#include "zandrel/pbrwidgets/param_hint.h"
#include "zandrel/pbrwidgets/text_box.h"

#include <gtest/gtest.h>

namespace {

using namespace zandrel;
using namespace support;

struct ParamHint : testing::Test {
    bool isShowing() { return !paintedArea(user.layers().diffuse, editor.backgroundDiffuse).isEmpty(); }
    // Counts whatever differs from the final panel colour as text, so it is meaningful only once
    // the hint is fully shown.
    IntRect textArea() { return paintedArea(user.layers().diffuse.crop(box), hint.panelColorEnd); }

    static constexpr IntRect box{0, 0, 100, 20};

    LinearFloatParameter level{0, "level", "dB", 0, 1000, 1};
    Font font{textFaceFile()};
    PlainEditor editor;
    UIParamHint& hint = editor.place<UIParamHint>(box, level, font);
    EditorHarness user{editor};
};

TEST_F(ParamHint, RisesThenGrowsAndLightsUp) {
    const EditGesture gesture{level};
    // Appearing takes 0.15 s, so each step of 0.0375 s is a quarter of it. The box rises during
    // the first half; in the second the panel grows over it and lights up.
    user.tick(0.0375);
    EXPECT_EQ(user.diffuseAt({2, 9}), (ColorRgba8{94, 99, 104, 0}));
    EXPECT_EQ(user.diffuseAt({2, 10}), (ColorRgba8{75, 80, 85, 0}));

    user.tick(0.0375);
    EXPECT_EQ(user.diffuseAt({2, 2}), hint.boxColor);
    EXPECT_EQ(user.materialAt({10, 2}), hint.panelMaterial);
    EXPECT_NE(user.materialAt({9, 2}), hint.panelMaterial);
    EXPECT_EQ(user.depthAt({10, 2}), 0);

    user.tick(0.0375);
    EXPECT_EQ(user.diffuseAt({10, 2}), (ColorRgba8{168, 168, 168, 15}));
    // Halfway through the second half, the depth is half of the final 50000.
    EXPECT_EQ(user.depthAt({10, 2}), 25000);

    user.tick(1);
    auto expected = filledImage(100, 20, hint.panelColorEnd);
    // The baseline lies half an x-height below the middle row, 10, which centres the small letters
    // in the 20 rows.
    font.drawTextLine(expected.view(), "1.00 dB", {50, 10 + font.xHeightPx(9.5f) / 2}, TextAnchor::baseline,
                      {9.5f, 0, hint.textColorEnd});
    EXPECT_EQ(differingArea(expected.view(), user.layers().diffuse), IntRect{});
    EXPECT_NEAR(user.depthAt({0, 0}), 50000, 1);
}

TEST_F(ParamHint, FollowsOnlyTheUserThenLingersAndFades) {
    level.applyHostValue(0.002);
    EXPECT_TRUE(user.tick(1).isEmpty());

    std::optional<EditGesture> gesture{level};
    user.tick(1);
    const int narrow = textArea().width();
    level.setByUser(1000);
    user.tick(0);
    EXPECT_GT(textArea().width(), narrow);

    gesture.reset();
    // The host's value must neither redraw the lingering text nor replace it, so both ticks that
    // follow report an empty area.
    level.applyHostValue(0);
    EXPECT_TRUE(user.tick(0.84).isEmpty());
    EXPECT_TRUE(user.tick(0.02).isEmpty());
    // The fade takes 0.3 s: after 0.25 s something is still visible, and after 0.31 s nothing is.
    user.tick(0.25);
    EXPECT_TRUE(isShowing());
    user.tick(0.06);
    EXPECT_FALSE(isShowing());
}

TEST_F(ParamHint, ANewGestureBringsItBackFromWhereItHadFaded) {
    std::optional<EditGesture> gesture{level};
    user.tick(1);
    gesture.reset();
    // Nothing was edited in this gesture, and the fade sets in without a wait: 0.15 s of its 0.3 s
    // leave the hint half shown. The new gesture adds a quarter from there instead of starting
    // again at zero.
    user.tick(0.15);
    gesture.emplace(level);
    user.tick(0.0375);
    EXPECT_EQ(user.diffuseAt({10, 2}), (ColorRgba8{168, 168, 168, 15})) << "three quarters shown";
}

TEST_F(ParamHint, TextStaysInsideItsBuffer) {
    const std::string longValue(300, 'v'), longUnit(300, 'u');
    const std::string_view names[] = {longValue};
    EnumParameter wordy{1, "wordy", names, 0};
    IntegerParameter measured{2, "measured", longUnit, 0, 9, 7};
    // The value is cut to 127 characters before the space is added; value, space and unit together
    // are cut to 256.
    EXPECT_EQ(UIParamHint(editor.context(), wordy, font).composeHintText(), longValue.substr(0, 127) + " ");
    EXPECT_EQ(UIParamHint(editor.context(), measured, font).composeHintText(),
              "7 " + longUnit.substr(0, 254));
}

struct TextBox : testing::Test {
    static constexpr ColorRgba8 ink{0, 0, 0, 9}, paper{200, 200, 200, 30};

    Font font{textFaceFile()};
    PlainEditor editor;
    UITextBox& field = editor.place<UITextBox>({0, 0, 101, 25}, font, 14, ink, paper);
    EditorHarness user{editor};
};

TEST_F(TextBox, TakesEveryKeyFromAClickUntilThePointerLeaves) {
    using enum KeyCode;
    user.moveTo({5, 5});
    EXPECT_FALSE(user.type(lowerA));

    user.click({5, 5});
    // Keys without a character, such as enter and the arrows, are taken too, so that they don't
    // reach the host, but add nothing. The first backspace meets an empty text; the later one
    // removes the second 9.
    for (const KeyCode key : {backspace, lowerA, lowerZ, space, upperA, upperZ, enter, escape, upArrow,
                              rightArrow, other, digit0, digit9, digit9, backspace, deleteKey})
        EXPECT_TRUE(user.type(key));

    user.moveTo({150, 5});
    EXPECT_FALSE(user.type(lowerA));
    EXPECT_EQ(field.text(), "az AZ09\x7f");
}

TEST_F(TextBox, CentresItsTextOnItsBackground) {
    user.click({5, 5});
    user.tick();
    for (const KeyCode key : {KeyCode::upperA, KeyCode::lowerZ, KeyCode::digit9})
        user.type(key);
    user.tick();
    // Odd sizes put the centre on half pixels: 101 / 2 = 50.5 and 25 / 2 = 12.5.
    auto expected = filledImage(101, 25, paper);
    font.drawTextLine(expected.view(), "Az9", {50.5f, 12.5f}, TextAnchor::center, {14, 0.5f, ink});
    EXPECT_EQ(differingArea(expected.view(), user.layers().diffuse), IntRect{});
}

} // namespace
