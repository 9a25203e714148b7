/*
 * Puts the editor under load from several threads at once, where a data race or a broken handover
 * can show itself. Repeater keeps a thread busy and lets the test wait for its progress, so that
 * clicks, drags and ticks fall between live rounds of audio and automation. The second test
 * destroys an editor through its slot while another thread is still feeding it.
 */
#include "quorvane/editor/editor_fixture.h"
#include "quorvane/model/product.h"
#include "zandrel/client/parameter_scopes.h"

#include <thread>

namespace quorvane {
namespace {

using namespace zandrel;

/// Repeats some work on another thread for as long as it lives.
class Repeater {
public:
    explicit Repeater(std::function<void()> work)
        : thread{[this, work = std::move(work)] {
              for (; !stopping; std::this_thread::yield()) {
                  work();
                  rounds.fetch_add(1, std::memory_order_relaxed);
              }
          }} {}

    ~Repeater() {
        stopping = true;
        thread.join();
    }

    /// Orders nothing between the threads, and so hides no race.
    void awaitRound() const {
        // Waits for the count to change, not for a whole new round: the round that ends the wait
        // may have begun before the call.
        for (const int seen = rounds.load(std::memory_order_relaxed);
             rounds.load(std::memory_order_relaxed) == seen;)
            std::this_thread::yield();
    }

private:
    std::atomic<bool> stopping = false;
    std::atomic<int> rounds = 0;
    // Declared last, since its work starts at once and reads the two atomics above, which must be
    // initialized by then.
    std::thread thread;
};

TEST_F(Editor, TakesAudioAutomationInputAndResizingAllAtOnce) {
    // Declared before the repeaters, so that both threads are joined before the harness goes.
    support::EditorHarness user{gui()};
    const Repeater audio{[this] { playTick(); }};
    const Repeater automation{[this] {
        automateEverything();
        const EditGesture elsewhere{parameters.mix()};
    }};
    const auto step = [&] {
        automation.awaitRound();
        user.tick();
    };
    for (const IntRect box : {layout::gainMap, layout::levelDisplay, layout::envelopeDisplay,
                              layout::sequencerDisplay, layout::sequencerLimits, layout::diceButton,
                              layout::attackKnob.box, layout::retrigSwitch.box, layout::rateSelector.box}) {
        audio.awaitRound();
        user.turnWheel(middleOf(box), -1);
        user.press(middleOf(box) + IntPoint{7, 0}, MouseButton::left, true);
        user.moveBy({-30, 10});
        step();
        user.release();
    }
    ASSERT_TRUE(gui().applyWindowSize({616, 461}));
    step();
    gui().closeEditor();
    user.open();
    step();
}

/// The client ends in the same way, but nothing may call a client while it is being destroyed.
TEST_F(Editor, CanBeDestroyedWhileItIsFedAndAutomated) {
    GateEngine engine{widestInstructionSet()};
    engine.prepare(sampleRate);
    float samples[maxChunkFrames]{};
    float* const channels[]{samples};
    const ChunkReadings readings =
        engine.process({channels, channels, maxChunkFrames, transport}, readChunkSettings(parameters));

    const Repeater automation{[this] { automateEverything(); }};
    std::optional<EditorSlot> slot{std::in_place};
    slot->fill(heapNew<QuorvaneGUI>(parameters));
    std::atomic<bool> isFeeding = false;
    // The thread takes a reference to the slot itself, and so does not touch the optional that
    // reset() changes meanwhile.
    std::thread audio{[&, &lender = *slot] {
        lender.lend([&](IGraphics& editor) {
            isFeeding = true;
            for (int chunk = 0; chunk < 20000; ++chunk)
                static_cast<QuorvaneGUI&>(editor).feedDisplays(readings);
        });
    }};
    // From here the loan is in use, so that the reset below meets a busy editor.
    while (!isFeeding)
        std::this_thread::yield();
    slot.reset();
    audio.join();
}

} // namespace
} // namespace quorvane
