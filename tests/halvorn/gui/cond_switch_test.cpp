/*
 * Checks how a switch behaves while its enabling conditions are unmet: which colours it shows and
 * what a click on it edits.
 */
#include "halvorn/gui/cond_switch.h"
#include "support/edit_log.h"
#include "support/editor_harness.h"
#include "support/test_images.h"

#include <gtest/gtest.h>

namespace {

using namespace zandrel;
using namespace support;

struct CondSwitch : testing::Test {
    static constexpr IntPoint middle{20, 20};

    BoolParameter option{0, "option", false}, power{1, "power", false};
    EditLog host{option, power};
    PlainEditor editor;
    halvorn::UICondSwitch& lever = editor.place<halvorn::UICondSwitch>({0, 0, 40, 40}, option);
    EditorHarness user{editor};
};

TEST_F(CondSwitch, IsGreyUntilItHasConditionsAndTheyAreMet) {
    // A switch without conditions counts as unmet.
    EXPECT_EQ(user.diffuseAt(middle), lever.disabledOffColor);
    lever.addEnablingCondition(power, 0);
    user.tick();
    EXPECT_EQ(user.diffuseAt(middle), lever.offColor);

    lever.disabledOnColor = {1, 2, 3, 4};
    option.applyHostValue(1);
    // Long enough for the lever to come to rest in its new position.
    user.tick(100);
    power.applyHostValue(1);
    user.tick();
    EXPECT_EQ(user.diffuseAt(middle), lever.disabledOnColor);
}

TEST_F(CondSwitch, WhenUnmetTakesAClickOrAlsoForcesItsConditionOrLetsItThrough) {
    lever.addEnablingCondition(power, 1);
    user.click(middle);
    EXPECT_EQ(host.take(), "begin 0; 0=1; end 0; ");

    lever.linkConditions = true;
    user.click(middle);
    // The condition is edited inside the switch's own gesture, and power is 1 from here on, so the
    // next click finds it met.
    EXPECT_EQ(host.take(), "begin 0; 0=0; begin 1; 1=1; end 1; end 0; ");

    lever.setInputDisabledWhenUnmet();
    EXPECT_TRUE(user.click(middle));
    power.applyHostValue(0);
    EXPECT_FALSE(user.click(middle));
    // Only the click made while power was 1 left an edit.
    EXPECT_EQ(host.take(), "begin 0; 0=1; end 0; ");
}

} // namespace
