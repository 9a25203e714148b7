// The editor as a musician meets it: the built DLL, in a real window.
#include "quorvane/editor/layout.h"
#include "quorvane/model/gate_param.h"
#include "support/hosted_editor.h"
#include "support/sheet.h"
#include "support/signals.h"
#include "support/test_images.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <tlhelp32.h>

namespace quorvane {
namespace {

using namespace zandrel;
using support::HostedEditor;
using Picture = OwnedImage<ColorRgba8>;

// The design size of 821 by 615 at 75, 100, 125, 150, 175 and 200 percent, each side rounded: 821
// * 1.25 = 1026.25 gives 1026, and 615 * 1.25 = 768.75 gives 769.
constexpr std::array<IntPoint, 6> sizes{
    {{616, 461}, {821, 615}, {1026, 769}, {1232, 923}, {1437, 1076}, {1642, 1230}}};

/// A stroke of the mouse in design units, and the parameter that it changes when all are at their defaults.
struct Control {
    GateParam parameter;
    IntPoint from;
    IntPoint to;
    double value;
    // Zero asks for the exact value, which suits switches and choices. Knobs need some room,
    // because their strokes are rounded to whole pixels at each scale.
    double tolerance = 0;
};

// A stroke that ends where it began is a plain click.
constexpr Control clicked(GateParam parameter, IntPoint point, double value) {
    return {parameter, point, point, value};
}

// Dragging a knob by its own height moves it by a quarter of its range.
constexpr std::array controls{
    Control{GateParam::threshold, {192, 192}, {229, 155}, -20, 0.3},
    Control{GateParam::mix, {192, 267}, {192, 229}, 68.4, 1},
    Control{GateParam::threshold, {410, 200}, {410, 118}, -10, 0.3},
    clicked(GateParam::midiInput, {410, 355}, 1),
    Control{GateParam::attack, {481, 82}, {520, 82}, 5, 0.2},
    Control{GateParam::hold, {566, 82}, {520, 82}, 5, 0.2},
    Control{GateParam::release, {644, 170}, {598, 170}, 5, 0.2},
    Control{GateParam::mix, {481, 170}, {481, 131}, 50, 1},
    Control{GateParam::attack, {555, 284}, {555, 188}, 2.77, 0.1},
    Control{GateParam::release, {715, 284}, {715, 188}, 61.7, 1},
    Control{GateParam::smooth, {411, 414}, {411, 460}, 75, 1},
    clicked(GateParam::sequencerOn, {40, 405}, 1),
    clicked(GateParam::sequencerWithDetector, {70, 432}, 1),
    clicked(GateParam::retrigger, {70, 450}, 1),
    clicked(GateParam::oversampling, {555, 412}, 1),
    clicked(GateParam::vcaMode, {765, 412}, 2),
    clicked(GateParam::rate, {302, 417}, 5),
    clicked(stepParam(15), {771, 487}, 1),
    clicked(GateParam::numSteps, {270, 517}, 5),
};

int threadCount() {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    // The size must be set before the first call, or Thread32First fails.
    THREADENTRY32 entry{.dwSize = sizeof entry};
    int count = 0;
    // A thread snapshot covers the whole system whatever process is asked for, so the threads of
    // others are left out here.
    for (BOOL found = Thread32First(snapshot, &entry); found; found = Thread32Next(snapshot, &entry))
        count += entry.th32OwnerProcessID == GetCurrentProcessId() ? 1 : 0;
    CloseHandle(snapshot);
    return count;
}

// Opens the editor for each test. The product is declared before the editor that is built on its
// plug-in, and so outlives it; the defaults are saved before SetUp runs and before a test can
// change anything.
struct EditorWindow : testing::Test {
    void SetUp() override { editor.open(); }

    // Compares the same area of an earlier picture and of a new one. The area is in pixels of the
    // picture, which match design units only while the window has its design size.
    bool differsIn(IntRect area, const Picture& earlier) {
        return !support::differingArea(earlier.view().clip(area), editor.picture().view().clip(area))
                    .isEmpty();
    }

    void set(GateParam id, double plain) { product.plug.setParameter(static_cast<int>(id), plain); }
    double valueOf(GateParam id) { return product.plug.parameter(static_cast<int>(id)); }

    support::HostedProduct product;
    HostedEditor editor{product.plug};
    const std::vector<std::uint8_t> defaults = product.plug.saveState();
};

TEST_F(EditorWindow, EveryControlSetsItsParameterAndTellsTheHostAtEveryScale) {
    for (const IntPoint size : sizes) {
        editor.dragGripTo(size);
        ASSERT_EQ(editor.size(), size);
        // Maps design units to window pixels, with 410 added to round to the nearest. Both axes
        // scale by the width, as the rounded heights would give a slightly different factor. At a
        // width of 616, 192 becomes (118272 + 410) / 821 = 144.
        const auto scaled = [size](IntPoint point) {
            return IntPoint{(point.x * size.x + 410) / 821, (point.y * size.x + 410) / 821};
        };
        for (const auto& [parameter, from, to, value, tolerance] : controls) {
            SCOPED_TRACE(testing::Message{} << from << " at " << size);
            // Each expected value counts from the defaults, and several controls share a
            // parameter, so the previous stroke must be undone first.
            product.plug.restoreState(defaults);
            editor.drag(scaled(from), scaled(to));
            EXPECT_NEAR(valueOf(parameter), value, tolerance);
            const auto told = product.host.takeParameterChanges();
            // A drag may report its parameter many times on the way, so one report or more will
            // do.
            EXPECT_NE(std::ranges::count(told, static_cast<int>(parameter),
                                         &support::FakeHost::ParameterChange::index),
                      0);
        }
        // The loop has just taken the changes of its last control, so what is counted here comes
        // from the dice alone: one change for each possible step.
        editor.drag(scaled({807, 487}), scaled({807, 487}));
        EXPECT_EQ(product.host.takeParameterChanges().size(), maxSteps) << "the dice";
    }
}

TEST_F(EditorWindow, EveryControlFollowsAutomation) {
    editor.settle();
    for (const Control& control : controls) {
        SCOPED_TRACE(control.from);
        const IntPoint reach{25, 25};
        // A square of 50 pixels centred on the point where the stroke would start: for {192, 192}
        // it runs from 167 to 217 on both axes.
        const IntRect around = IntRect::fromSize(control.from.x, control.from.y, 50, 50).translated(-reach);
        product.plug.restoreState(defaults);
        // The restored defaults have to be drawn before the picture is taken. Otherwise their own
        // repainting could pass for a reaction to the automation.
        editor.settle(0.1);
        const Picture before = editor.picture();
        set(control.parameter, control.value);
        EXPECT_TRUE(editor.runUntil([&] { return differsIn(around, before); }));
    }
    // Values that come from the host must not be sent back to it as if the user had made them.
    EXPECT_TRUE(product.host.takeParameterChanges().empty());
}

TEST_F(EditorWindow, LooksTheSameAfterResizingAwayAndBackAndAfterReopening) {
    constexpr IntRect whole{0, 0, 821, 615};
    editor.settle();
    const Picture first = editor.picture();
    support::saveSheet(first.view(), "editor");
    // Discards what opening the editor has asked for, so that the count below belongs to the three
    // drags.
    product.host.takeRequests();
    // The design size comes last, because the pictures can only be compared at equal size.
    for (const IntPoint size : {sizes.front(), sizes.back(), layout::designSize}) {
        editor.dragGripTo(size);
        editor.settle(0);
    }
    EXPECT_EQ(product.host.takeRequests().size(), 3) << "the host hears of each new size";
    EXPECT_FALSE(differsIn(whole, first));

    editor.close();
    editor.open();
    editor.settle(0);
    EXPECT_FALSE(differsIn(whole, first));
}

TEST_F(EditorWindow, AudioMovesAllFourPanels) {
    set(GateParam::sequencerOn, 1);
    set(GateParam::sequencerWithDetector, 1);
    product.plug.configure(48000, 512);
    editor.settle();
    // Taken after the sequencer is switched on and drawn, so that later differences come from the
    // audio.
    const Picture still = editor.picture();
    // A whole number of blocks: the last one starts at 95 * 512, and the position then wraps to
    // exactly zero, so a block never runs past the end.
    const support::Signal music = support::drumsAndVoice(96 * 512, 48000);
    std::size_t position = 0;
    for (const IntRect panel :
         {layout::levelDisplay, layout::gainMap, layout::envelopeDisplay, layout::sequencerDisplay}) {
        const auto playAndLook = [&] {
            // Yields the current position and moves on by one block. The position is shared by all
            // panels, so the music carries on from one to the next.
            const auto block =
                std::span{music}.subspan(std::exchange(position, (position + 512) % music.size()), 512);
            support::Signal stereo = support::interleave(block, block);
            product.plug.render(stereo);
            return differsIn(panel, still);
        };
        EXPECT_TRUE(editor.runUntil(playAndLook)) << panel;
    }
}

TEST_F(EditorWindow, ClosingReleasesManualOpen) {
    // The button is pressed and not released, so it is up to closing to end the hold and to tell
    // the host.
    editor.press({386, 355});
    EXPECT_EQ(valueOf(GateParam::manualOpen), 1);
    editor.close();
    EXPECT_EQ(valueOf(GateParam::manualOpen), 0);
    EXPECT_EQ(product.host.takeParameterChanges().back().normalized, 0);
}

TEST(EditorLife, EndsInAnyOrderAndLeavesNoWindowAndNoThread) {
    // Open, close, paint, hold a button, and destroy the host's window. Then the plug-in goes, and the DLL.
    for (const std::string_view steps :
         {"", "c", "o", "opc", "oocc", "ophcop", "oph", "ophx", "opxc", "ocx"}) {
        SCOPED_TRACE(steps);
        // Counted before the product exists, so that threads started by the plug-in itself are
        // noticed too.
        const int threadsBefore = threadCount();
        std::optional<support::HostedProduct> product{std::in_place};
        EXPECT_LE(threadCount(), threadsBefore) << "an instance without an editor";
        HostedEditor editor{product->plug};
        for (const char step : steps) {
            switch (step) {
            case 'o': editor.open(); break;
            case 'c': editor.close(); break;
            case 'p': editor.settle(0); break;
            case 'h': editor.press({386, 355}); break;
            default: editor.destroyFrame(); break;
            }
        }
        // The plug-in goes whatever state the steps have left: after "oph" the editor is still
        // open with the button held, and after "ophx" its frame is already gone.
        product.reset();
        EXPECT_FALSE(editor.exists());
        // Threads may take a moment to end, hence the wait. Fewer than before is fine, since
        // stragglers of an earlier round may end meanwhile.
        EXPECT_TRUE(editor.runUntil([&] { return threadCount() <= threadsBefore; }));
    }
}

} // namespace
} // namespace quorvane
