/*
 * Checks a line of text that reports parameter edits, hovers and messages. The helpers shows and
 * showsMessage advance the clock, draw the expected text with the same font into an image of their
 * own and compare it with the screen, so wording, place, colour and timing are tested together.
 */
#include "halvorn/gui/global_hint.h"
#include "support/editor_harness.h"
#include "support/test_images.h"
#include "zandrel/controls/parameter_edits.h"
#include "zandrel/graphics/text_face.h"
#include "zandrel/pbrwidgets/knob.h"

#include <gtest/gtest.h>

namespace {

using namespace zandrel;
using namespace support;
using halvorn::UIGlobalHint;

struct GlobalHint : testing::Test {
    GlobalHint() {
        hint.textSize = 8;
        hint.textOffsetX = -3;
        hint.textOffsetY = 2;
        hint.letterSpacing = 0.5f;
        hint.parameterTextColor.a = hint.messageColor.a = 255; // As the screen has it.
    }

    /// Whether the line, after a tick, is exactly `text` as the font would draw it.
    bool shows(std::string_view text, double dt = 0,
               ColorRgba8 UIGlobalHint::*color = &UIGlobalHint::parameterTextColor) {
        user.tick(dt);
        auto expected = filledImage(line.width(), line.height(), editor.backgroundDiffuse.withAlpha(255));
        // Half the line's 2000 by 20 pixels plus the offsets -3 and 2 gives 997 and 12.
        font.drawTextLine(expected.view(), text, {997, 12}, TextAnchor::baseline, {8, 0.5f, hint.*color});
        return differingArea(user.screen().crop(line), expected.view()).isEmpty();
    }

    bool showsMessage(std::string_view text, double dt = 0) {
        return shows(text, dt, &UIGlobalHint::messageColor);
    }

    static constexpr IntRect line{0, 0, 2000, 20};
    static constexpr IntPoint onKnob{20, 40};

    // Long enough for the name and a value to go over the length that the line keeps.
    const std::string longName = std::string(250, 'i');
    LinearFloatParameter attack{0, "Attack", "ms", 0, 200, 50};
    BoolParameter power{1, "Power", false}, secret{2, "Secret", false}, wordy{3, longName, false};
    const std::array<Parameter*, 4> parameters{&attack, &power, &secret.forbidAutomation(), &wordy};
    Font font{textFaceFile()};
    PlainEditor editor{{2000, 60}};
    UIGlobalHint& hint = editor.place<UIGlobalHint>(line, parameters, font);
    UIKnob& knob = editor.place<UIKnob>({0, 20, 40, 60}, attack);
    EditorHarness user{editor};
};

TEST_F(GlobalHint, FollowsADragAndLingersForItsDisplayTime) {
    user.press(onKnob);
    // Pressing alone changes no value and so shows nothing.
    EXPECT_TRUE(shows(""));
    user.moveBy({0, -8});
    EXPECT_TRUE(shows("Attack = 60.00ms", 3));
    user.moveBy({0, -8});
    user.release();
    EXPECT_TRUE(shows("Attack = 70.00ms", 3.5));
    // The time runs out within this tick, which still shows the text; the next one clears it.
    EXPECT_TRUE(shows("Attack = 70.00ms", 0.6));
    EXPECT_TRUE(shows(""));
}

TEST_F(GlobalHint, IgnoresAutomationAndWhatItIsNotToShow) {
    attack.applyHostValue(1);
    setInOneGesture(secret, true);
    user.moveTo(onKnob);
    hint.showOnEdit = false;
    setInOneGesture(power, true);
    EXPECT_TRUE(shows(""));

    hint.showOnHover = true;
    // The pointer already rests on the knob, so it has to leave and return for a hover to begin.
    user.leaveWindow();
    user.moveTo(onKnob);
    EXPECT_TRUE(shows("Attack = 200.00ms"));
}

TEST_F(GlobalHint, ShowsTwoOpenEditsSideBySide) {
    // Keeps the gesture on attack open to the end of the test, while each edit of power below
    // opens and closes its own.
    const EditGesture gesture{attack};
    attack.setByUser(1);
    setInOneGesture(power, true);
    EXPECT_TRUE(shows("Power = yes   Attack = 1.00ms"));
    setInOneGesture(power, false);
    EXPECT_TRUE(shows("Power = no   Attack = 1.00ms"));
    setInOneGesture(wordy, true);
    // 250 letters and " = ye" make 255 characters; the rest of the value and the attack text no
    // longer fit.
    EXPECT_TRUE(shows(longName + " = ye"));
    attack.setByUser(2);
    EXPECT_TRUE(shows("Attack = 2.00ms"));
}

TEST_F(GlobalHint, LetsAMessageCoverTheTextForItsDuration) {
    setInOneGesture(power, true);
    hint.showMessage("Never", 0);
    EXPECT_TRUE(shows("Power = yes"));

    hint.showMessage(std::string(300, 'i'), 1000);
    // A message is cut at 256 characters. Its 1000 is in milliseconds, of which half has passed
    // here.
    EXPECT_TRUE(showsMessage(std::string(256, 'i'), 0.5));
    EXPECT_TRUE(shows("Power = yes", 0.5)); // The time runs out exactly.
}

} // namespace
