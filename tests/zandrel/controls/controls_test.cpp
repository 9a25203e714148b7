/*
 * Checks the building blocks of editor controls: elements that listen to parameters while they are
 * in an editor, drags that hold at the ends of a range, eased transitions, conditions that can
 * force the parameters they depend on, circular hit areas and clipped depth gradients. Changes
 * from the host are played with applyHostValue, and edits made by a condition are read back as
 * text from an EditLog. Probe serves both listening tests and turns a notification at a wrong
 * moment into a null dereference.
 */
#include "support/edit_log.h"
#include "support/editor_harness.h"
#include "support/test_images.h"
#include "zandrel/controls/eased_amount.h"
#include "zandrel/controls/enabling_condition.h"
#include "zandrel/controls/inscribed_circle.h"
#include "zandrel/controls/listening_element.h"
#include "zandrel/controls/pinned_drag.h"
#include "zandrel/controls/surface.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace zandrel;
using namespace support;

/// Provokes a change of its parameter at both of the moments at which it must not hear of one.
class Probe final : public ListeningElement<> {
public:
    Probe(UIContext& editorContext, Parameter& watched, std::atomic<int>& counter)
        : ListeningElement{editorContext, ElementFlags::drawsPbr}, parameter{watched} {
        listenTo(parameter);
        // The counter pointer is still null here, so being notified before construction is over
        // would crash in valueChanged.
        parameter.applyHostValue(1);
        heard = std::make_unique<std::atomic<int>*>(&counter);
    }

    ~Probe() override {
        // Cleared before the change below. Virtual calls still reach Probe's override at this
        // point, so a registration that outlives the element's place in the tree is caught here.
        heard.reset();
        parameter.applyHostValue(0);
    }

    // Runs on the thread that applies the value, which is the host thread in the automation test;
    // hence the atomic counter.
    void valueChanged(Parameter& changed) override {
        ++**heard;
        ListeningElement::valueChanged(changed);
    }

    using ListeningElement::listenTo;

private:
    Parameter& parameter;
    std::unique_ptr<std::atomic<int>*> heard;
};

TEST(ListeningElement, ListensExactlyWhileItIsInATree) {
    BoolParameter first{0, "first", false}, second{1, "second", false};
    std::atomic<int> heard = 0;
    {
        PlainEditor editor;
        auto& probe = editor.place<Probe>({10, 20, 30, 40}, first, heard);
        EditorHarness user{editor};
        EXPECT_EQ(heard, 0);

        // The parameter has been at 1 since Probe's constructor, yet this is one of the two
        // notifications counted below: applying an equal value is heard too.
        first.applyHostValue(1);
        EXPECT_TRUE(user.tick().contains(probe.position()));
        probe.listenTo(second);
        second.applyHostValue(1);
    }
    second.applyHostValue(0);
    EXPECT_EQ(heard, 2);
}

TEST(ListeningElement, ComesAndGoesUnderAutomation) {
    BoolParameter automated{0, "automated", false};
    std::atomic<int> heard = 0;
    std::atomic<bool> done = false;
    std::thread host{[&] {
        for (; !done; std::this_thread::yield())
            automated.applyHostValue(1);
    }};
    for (int round = 0; round < 10; ++round) {
        PlainEditor editor;
        for (int count = 0; count < 10; ++count)
            editor.place<Probe>({0, 0, 10, 10}, automated, heard);
        // Waits until at least one probe has been notified, so the editor is torn down while
        // changes are demonstrably arriving.
        for (const int before = heard; heard == before;)
            std::this_thread::yield();
    }
    // The host thread loops until this is set, so it has to come before the join.
    done = true;
    host.join();
}

TEST(PinnedDrag, HoldsAnEndUntilThePointerIsBackWhereItWasReached) {
    // Positions grow as the value falls. The first step reaches 0 at position 50, so 70 and 51
    // give no value. Back at 50 with the target still below 0, the answer is 0 but the hold
    // remains, as 60 shows; 49 with a target inside the range ends it. The upper end mirrors this:
    // reached at 10, held at 9, released at 10.
    const struct {
        float position;
        double current, target;
        std::optional<double> expected;
    } steps[] = {
        {50, 0.1, -0.2, 0.0}, {70, 0, -0.4, {}}, {51, 0, 0.3, {}},      {50, 0, -0.1, 0.0},
        {60, 0, 0.1, {}},     {49, 0, 0.1, 0.1}, {80, 0.1, 0.05, 0.05}, {10, 0.05, 1.5, 1.0},
        {9, 1, 0.5, {}},      {10, 1, 0.9, 0.9}, {0, 0.9, 0.95, 0.95},
    };
    PinnedDrag drag;
    // Taken by reference so that the address difference yields the step's index for the message.
    for (const auto& step : steps)
        EXPECT_EQ(drag.advance(step.position, step.current, step.target), step.expected) << &step - steps;

    // A drag that starts at an end has not been pushed there.
    EXPECT_EQ(drag.advance(50, 0, -0.5), 0.0);
    // The value was already 0 when the target went below it, so no hold was set at 50 and moving
    // on to 70 is answered at once.
    EXPECT_EQ(drag.advance(70, 0, 0.25), 0.25);
}

TEST(PinnedDrag, TargetFollowsTheModifiersAndSurvivesAControlWithoutLength) {
    const LinearFloatParameter level{0, "level", "", 0, 8, 2};
    const auto target = [&](int length, MouseState state) {
        return dragTarget(level, 0.5, dragFraction(-20, length), 2, state);
    };
    // Moving 20 of 100 pixels up at speed 2 adds 0.4 to 0.5. Ctrl or Shift cuts that to a tenth,
    // 0.04. Alt gives the default, 2 of 8, and a length of 0 leaves the start value.
    EXPECT_NEAR(target(100, {}), 0.9, 1e-7);
    EXPECT_NEAR(target(100, {.ctrlDown = true}), 0.54, 1e-7);
    EXPECT_NEAR(target(100, {.shiftDown = true}), 0.54, 1e-7);
    EXPECT_EQ(target(100, {.altDown = true}), 0.25);
    EXPECT_EQ(target(0, {}), 0.5);
}

TEST(EasedAmount, ApproachesExponentiallyAndComesToRest) {
    EasedAmount<> amount;
    EXPECT_FALSE(amount.approach(false, 10, 0.1));
    // A NaN time step must leave the amount at 0, or the values computed from it below would be
    // NaN as well.
    EXPECT_FALSE(amount.approach(true, 10, NAN));
    EXPECT_TRUE(amount.approach(true, 10, 0.1));
    EXPECT_FLOAT_EQ(amount.value(), 1 - std::exp(-1.0f));

    // Step n covers (1 - 1/e) / e^(n - 1), which is above 0.001 up to the seventh.
    int steps = 1;
    while (amount.approach(true, 10, 0.1))
        ++steps;
    // An eighth step would cover about 0.0006, so it is refused and the amount rests just short of
    // 1.
    EXPECT_EQ(steps, 7);
    EXPECT_FLOAT_EQ(amount.value(), 1 - std::exp(-7.0f));
}

TEST(EnablingCondition, NeedsEveryPairAndForcesOnlyThoseThatDiffer) {
    BoolParameter power{0, "power", false};
    IntegerParameter mode{1, "mode", "", 1, 5, 1};
    EditLog host{power, mode};
    EnablingCondition condition;
    EXPECT_TRUE(condition.isMet());
    condition.add(power, 1);
    condition.add(mode, 4);

    condition.forceEnablingConditions();
    // On the range 1 to 5 the mode 4 is (4 - 1) / 4 = 0.75. Once only the mode differs, power gets
    // no edit at all.
    EXPECT_EQ(host.take(), "begin 0; 0=1; end 0; begin 1; 1=0.75; end 1; ");
    EXPECT_TRUE(condition.isMet());

    mode.applyHostValue(0);
    EXPECT_FALSE(condition.isMet());
    condition.forceEnablingConditions();
    EXPECT_EQ(host.take(), "begin 1; 1=0.75; end 1; ");
    // Power already has a pair, and a second one for the same parameter ends the process.
    EXPECT_DEATH(condition.add(power, 0), "");
}

TEST(InscribedCircle, LiesInTheCentredSquare) {
    const InscribedCircle wide{{31, 10}};
    // The square of side 10 covers columns 10 to 19, whose middle is 14.5; coordinates are pixel
    // indices.
    EXPECT_EQ(wide.center, (FloatPoint{14.5f, 4.5f}));
    EXPECT_TRUE(wide.contains({19, 4}));
    EXPECT_FALSE(wide.contains({20, 4}));
    EXPECT_EQ((InscribedCircle{{10, 31}}.center), (FloatPoint{4.5f, 14.5f}));
    EXPECT_FALSE((InscribedCircle{{0, 10}}.contains({0, 5})));
}

TEST(DepthGradient, KeepsItsSlopeWhenClipped) {
    auto depth = filledImage<ColorL16>(3, 3, {7});
    // The gradient spans the four rows from -2 to 1, so it rises by 10000 a row and has reached
    // 20000 at row 0, the first inside the image. Row 1 comes out one below the exact 30000.
    fillDepthGradient(depth.view(), {1, -2, 9, 2}, {0}, {40000}, Orientation::vertical);
    EXPECT_EQ(paintedArea(depth.view(), {7}), (IntRect{1, 0, 3, 2}));
    EXPECT_EQ(depth.view().at(2, 0).l, 20000);
    EXPECT_EQ(depth.view().at(2, 1).l, 29999);
}

} // namespace
