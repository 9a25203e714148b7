/*
 * Tests parameters of each kind through the four ways a value gets in or out: host automation, the
 * user's edits, typed text and displayed text. The fixture gives each test fresh parameters with
 * different ranges and curves. The later tests follow who is told of a change and in which order,
 * using scope objects whose lifetimes mark gestures, hovering and subscriptions, and finally do so
 * with a second thread automating.
 */
#include "zandrel/client/float_parameters.h"
#include "zandrel/client/parameter_scopes.h"
#include "zandrel/client/stepped_parameters.h"

#include <cmath>
#include <gtest/gtest.h>
#include <thread>

namespace zandrel {
namespace {

constexpr std::array<std::string_view, 3> letters{"A", "B", "C"};

// Two defaults lie outside their ranges on purpose: 99 for steps up to 16, and 7 for a choice of
// three.
struct Parameters : testing::Test {
    BoolParameter flag{0, "Flag", false};
    IntegerParameter steps{1, "Steps", "", 1, 16, 99};
    IntegerParameter shift{2, "Shift", "", -5, 0, 0};
    EnumParameter choice{3, "Choice", letters, 7};
    LinearFloatParameter level{4, "Level", "dB", -70, 10, -30};
    LogFloatParameter pitch{5, "Pitch", "Hz", 20, 20000, 440};
    GainParameter gain{6, "Gain", -60, 0, -6, 2};
    PowFloatParameter curve{7, "Curve", "", 10, 110, 10, 2};
};

TEST_F(Parameters, MapBetweenNormalizedAndPlainValues) {
    // Halves go outwards: 1 + 7.5 becomes 9 and -5 + 2.5 becomes -3. The pitch is 20 * 1000^(1/3)
    // = 200, the gain is 20 * log10(0.1^2) = -40, and the curve is 10 + 100 * 0.5^2 = 35.
    const struct {
        Parameter& parameter;
        double given, plain, normalized;
        const char* text;
    } cases[] = {
        {flag, 0.5, 1, 1, "yes"},        {flag, 0.4999, 0, 0, "no"},
        {steps, 0.5, 9, 8.0 / 15, "9"},  {steps, -0.2, 1, 0, "1"},
        {steps, INFINITY, 16, 1, "16"},  {shift, 0.5, -3, 0.4, "-3"},
        {choice, 0.3, 1, 0.5, "B"},      {level, 0.9375, 5, 0.9375, "5.00"},
        {level, 1e300, 10, 1, "10.00"},  {pitch, 1.0 / 3, 200, 1.0 / 3, "200.00"},
        {gain, 0.1, -40, 0.1, "-40.00"}, {curve, 0.5, 35, 0.5, "35.00"},
        {curve, -0.5, 10, 0, "10.00"},
    };
    char text[16];
    for (const auto& [parameter, given, plain, normalized, shown] : cases) {
        SCOPED_TRACE(testing::Message{} << parameter.displayName() << " at " << given);
        // Formats a value without storing it, so this comes before the parameter is changed.
        EXPECT_EQ(parameter.normalizedToText(given, text), shown);
        parameter.applyHostValue(given);
        // NaN from the host or from the user must leave the value just set as it was.
        parameter.applyHostValue(NAN);
        parameter.setNormalizedByUser(NAN);
        EXPECT_NEAR(parameter.plainValue(), plain, 1e-9);
        EXPECT_NEAR(parameter.normalizedValue(), normalized, 1e-9);
        EXPECT_EQ(parameter.displayValue(text), shown);
    }
}

TEST_F(Parameters, DefaultsAndTheUsersEditsStayInRange) {
    EXPECT_EQ(steps.currentValue(), 16);
    EXPECT_EQ(choice.currentValue(), 2);
    // A zero from the host means silence, below the range, while a zero from the user stops at the
    // lower end of -60.
    gain.applyHostValue(0);
    EXPECT_EQ(gain.currentValue(), -INFINITY);
    gain.setNormalizedByUser(0);
    EXPECT_EQ(gain.currentValue(), -60);
}

TEST_F(Parameters, TypedTextIsClampedOrRefused) {
    // Its digits alone would make a finite number above the range, yet it is refused and not
    // clamped, unlike "1e999".
    const std::string tooLong(128, '1');
    // An empty result means refused. Names must match in case; integers may be hexadecimal and
    // lose their fraction, so "4.9" gives 4, which is 3/15. Numbers outside the range go to its
    // nearer end, and a unit may follow.
    const struct {
        Parameter& parameter;
        std::string_view text;
        std::optional<double> normalized;
    } cases[] = {
        {flag, "yes", 1},    {flag, "Yes", {}},   {choice, "B", 0.5},  {choice, "b", {}},
        {steps, "0x10", 1},  {steps, "4.9", 0.2}, {steps, "four", {}}, {level, " -30 dB", 0.5},
        {level, "1e999", 1}, {level, "", {}},     {level, "-.", {}},   {level, tooLong, {}},
        {pitch, "-1", 0},    {gain, "12", 1},     {curve, "35", 0.5},
    };
    for (const auto& [parameter, text, normalized] : cases)
        EXPECT_EQ(parameter.textToNormalized(text), normalized) << text;
}

// Plays the host and a listener at once, and one log for both shows the order between them.
struct Journal : IEditReceiver, IParameterListener {
    std::string log;

    void beginParameterGesture(int) override { log += "begin "; }
    void reportParameterChange(int index, float normalized) override {
        log += std::to_string(index) + "=" + std::to_string(normalized) + " ";
    }
    void endParameterGesture(int) override { log += "end "; }
    void valueChanged(Parameter&) override { log += "changed "; }
    void editStarted(Parameter&) override { log += "started "; }
    void editEnded(Parameter&) override { log += "ended "; }
    void hoverStarted(Parameter&) override { log += "over "; }
    void hoverEnded(Parameter&) override { log += "away "; }
};

TEST_F(Parameters, AnEditReachesTheHostBeforeTheListenersAndShutsAutomationOut) {
    Journal journal;
    steps.reportEditsTo(journal);
    const ParameterSubscription subscription{steps, journal};
    {
        // The edit is declared after the hover and so ends first, which gives the order at the end
        // of the log.
        const HoverGesture hover{steps};
        const EditGesture edit{steps};
        // 0.21 * 15 is 3.15, which snaps to step 3: the value 4, reported to the host as 0.2 and
        // not as 0.21.
        steps.setNormalizedByUser(0.21);
        // Ignored while the edit is open: the value stays 4 and no second "changed" is logged.
        steps.applyHostValue(1);
    }
    EXPECT_EQ(steps.currentValue(), 4);
    EXPECT_EQ(std::exchange(journal.log, ""), "over begin started 1=0.200000 changed end ended away ");
    // With the gesture over, automation is accepted again; the listener hears it but nothing is
    // reported back to the host.
    steps.applyHostValue(1);
    EXPECT_EQ(journal.log, "changed ");
}

struct Named : IParameterListener {
    Named(std::string& heard, char initial) : log{heard}, name{initial} {}
    void valueChanged(Parameter&) override { log += name; }
    std::string& log;
    char name;
};

TEST_F(Parameters, TheLastListenerTakesThePlaceOfOneThatLeaves) {
    std::string log;
    Named a{log, 'a'}, b{log, 'b'}, c{log, 'c'};
    // Optional, so that this subscription can end before the others.
    std::optional<ParameterSubscription> first{std::in_place, flag, a};
    const ParameterSubscription second{flag, b}, third{flag, c};
    flag.toggleByUser();
    // The last listener, c, moves into a's place, so the second toggle logs "cb". Listeners
    // therefore cannot count on being called in the order they subscribed.
    first.reset();
    flag.toggleByUser();
    EXPECT_EQ(log, "abccb");
}

TEST_F(Parameters, ListenersComeAndGoWhileAnotherThreadAutomates) {
    const std::jthread automation{[&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            // The value is the same each time, so a listener that joins later depends on being
            // told even when nothing changes.
            level.applyHostValue(0.25);
            std::this_thread::yield();
        }
    }};
    struct Waiter : IParameterListener {
        void valueChanged(Parameter&) override { heard = true; }
        // Atomic because it is set on the automating thread and read on this one.
        std::atomic<bool> heard = false;
    };
    for (int round = 0; round < 50; ++round) {
        // Declared before the subscription and so freed after it ends. A call arriving later than
        // that would reach freed memory.
        const auto waiter = std::make_unique<Waiter>();
        const ParameterSubscription subscription{level, *waiter};
        while (!waiter->heard)
            std::this_thread::yield();
    }
}

} // namespace
} // namespace zandrel
