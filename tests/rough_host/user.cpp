/*
 * Turns random draws into mouse, key and window events for one editor. A step is mostly a mouse
 * action, which builds on the remembered pointer position and key state. The plug-in may report an
 * edit in the middle of such an event, and the answer may then take another step from inside it,
 * down to a fixed depth. For that reason the remembered state is updated before the window is
 * told, so that a nested step starts from the newest state.
 */
#include "rough_host/user.h"

#include "quorvane/editor/layout.h"
#include "rough_host/requests.h"

namespace rough {
namespace {

using namespace zandrel;
namespace layout = quorvane::layout;

constexpr int deepestReport = 3;

constexpr IntRect whole{0, 0, layout::designSize.x, layout::designSize.y};
constexpr IntRect grip{whole.x2 - 12, whole.y2 - 12, whole.x2, whole.y2};
// The strip of the level display below the meter.
constexpr IntRect meterButtons{layout::levelDisplay.x1,
                               layout::levelDisplay.y1 + static_cast<int>(layout::meterHeight),
                               layout::levelDisplay.x2, layout::levelDisplay.y2};

IntRect anyControl(Chance& chance) {
    using namespace layout;
    // All boxes are in design coordinates. The meter buttons are listed twice, which makes them 2
    // of 20 entries.
    return chance.oneOf({whole,
                         grip,
                         gainMap,
                         levelDisplay,
                         meterButtons,
                         meterButtons,
                         envelopeDisplay,
                         sequencerDisplay,
                         diceButton,
                         sequencerLimits,
                         logo,
                         attackKnob.box,
                         releaseKnob.box,
                         smoothKnob.box,
                         sequencerSwitch.box,
                         seqDetSwitch.box,
                         retrigSwitch.box,
                         oversamplingSwitch.box,
                         vcaModeSelector.box,
                         rateSelector.box});
}

} // namespace

void User::step() {
    HostWindow& window = instance.window;
    // The weights add up to 834 while the window is open. While it is closed, opening it adds 200,
    // so it comes back after about five steps.
    chance.doOneOf({
        {800, [&] { useMouse(); }},
        {20, [&] { window.typeKey(chance.below(1000)); }},
        {10, [&] { makeAnyRequest(instance, chance); }},
        {3, [&] { window.animateAndPaint(); }},
        {1, [&] { handleWindow(); }},
        {window.isOpen() ? 0 : 200, [&] { window.open(); }},
    });
}

void User::answerReport() {
    ++reports;
    // A step can cause a report, and a report a step, so this bounds the recursion. Reports at
    // depths 0, 1 and 2 may be answered; one at depth 3 is merely counted.
    if (reportDepth == deepestReport)
        return;
    ++reportDepth;
    // Waiting for the mixer takes its lock and drops it at once. If the plug-in reported while
    // holding something that its render needs, neither thread could go on, and the watchdog would
    // end the process.
    chance.doOneOf({
        {160, [] {}},
        {60, [&] { step(); }},
        {30, [&] { makeAnyRequest(instance, chance); }},
        {8, [&] { const std::lock_guard waitForMixer{instance.mixerLock}; }},
        {4, [&] { handleWindow(); }},
        {1, [&] { instance.window.animateAndPaint(); }},
    });
    --reportDepth;
}

void User::useMouse() {
    const auto wander = [&](int reach) {
        moveTo(pointer + IntPoint{chance.between(-reach, reach), chance.between(-reach, reach)});
    };
    const auto changeKeys = [&] {
        keys.ctrlDown = chance.oneIn(5);
        keys.shiftDown = chance.oneIn(5);
        keys.altDown = chance.oneIn(5);
    };
    // After losing the capture the window may not see the release, so the button counts as up from
    // here on.
    const auto loseCapture = [&] {
        keys.leftDown = false;
        instance.window.takeCaptureAway();
    };
    // The weights follow the button. While it is held, 12 of 47 actions release it, so a drag
    // lasts a few moves; otherwise 20 of 54 aim and press. A press can also come without aim, or
    // on top of another.
    chance.doOneOf({
        {holdsButton() ? 2 : 20, [&] { aim(), press(); }},
        {holdsButton() ? 12 : 1, [&] { release(); }},
        {2, [&] { press(); }},
        {2, [&] { aim(); }},
        {20,
         [&] {
             wander(chance.oneOf({3, 30, 30, 300}));
         }},
        {1,
         [&] {
             // The limits of the signed 16-bit coordinates in Windows mouse messages.
             moveTo({chance.oneOf({-32768, 0, 32767}), chance.oneOf({-32768, 0, 32767})});
         }},
        {3,
         [&] {
             // A wheel notch is 120 on Windows, so 273 is two notches and a part of one.
             instance.window.turnWheel(chance.oneOf({-273, -1, 0, 1, 273}), keys);
         }},
        {3, changeKeys},
        {1, loseCapture},
        {1, [&] { instance.window.leave(); }},
    });
}

void User::handleWindow() {
    HostWindow& window = instance.window;
    // Cleared before the call, because a gesture must not outlast the window in which it began.
    const auto endWindowBy = [&](void (HostWindow::*method)()) {
        keys.leftDown = false;
        (window.*method)();
    };
    const auto askForSizes = [&] {
        flp::EditorSizeRange range;
        flp::EditorSizeStep step;
        instance.plug.dispatch(flp::PlugRequest::getEditorSizeRange, reinterpret_cast<std::intptr_t>(&range),
                               reinterpret_cast<std::intptr_t>(&step));
    };
    chance.doOneOf({
        {1, [&] { window.resize(anySize()); }},
        {2, [&] { endWindowBy(&HostWindow::close); }},
        {2, [&] { endWindowBy(&HostWindow::open); }},
        {1, [&] { endWindowBy(&HostWindow::destroyFrame); }},
        {1, askForSizes},
    });
}

/// In a window whose size is not an allowed one, it often misses.
void User::aim() {
    // Scales from the design to the actual window, multiplying before the integer division to keep
    // precision. At three quarters of the design size, 100 becomes 75; in a window of size 0,
    // everything becomes 0.
    const IntRect box = anyControl(chance);
    const IntPoint size = instance.window.size();
    moveTo({chance.between(box.x1, box.x2) * size.x / whole.x2,
            chance.between(box.y1, box.y2) * size.y / whole.y2});
}

void User::moveTo(IntPoint point) {
    pointer = point;
    instance.window.movePointer(point, keys);
}

void User::press() {
    keys.leftDown = true;
    const ButtonAction action = chance.oneIn(6) ? ButtonAction::doubleClick : ButtonAction::press;
    instance.window.useButton(anyButton(), action, keys);
}

void User::release() {
    keys.leftDown = false;
    instance.window.useButton(anyButton(), ButtonAction::release, keys);
}

MouseButton User::anyButton() {
    return chance.oneIn(4) ? static_cast<MouseButton>(chance.below(5)) : MouseButton::left;
}

/// Mostly the small ones of the allowed sizes, which are quick to paint.
IntPoint User::anySize() {
    // Sizes that need not be allowed ones, down to nothing at all.
    if (chance.oneIn(4))
        return {chance.oneOf({0, 1, chance.below(2000)}), chance.oneOf({0, 1, chance.below(1500)})};
    // From 75% to 200% in steps of a quarter. Adding 2 before dividing by 4 rounds to the nearest:
    // three quarters of 801 is 600.75, and 2405 / 4 gives 601.
    const int quarters = chance.oneOf({3, 3, 3, 4, 4, chance.between(5, 8)});
    return {(whole.x2 * quarters + 2) / 4, (whole.y2 * quarters + 2) / 4};
}

} // namespace rough
