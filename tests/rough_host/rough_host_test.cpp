// A few fixed seeds. For a long run (scripts/soak), ROUGH_HOST_SECONDS says how long to go on, and
// ROUGH_HOST_SEED where to begin.
#include "rough_host/instance.h"
#include "rough_host/workstation.h"

#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>

namespace rough {
namespace {

constexpr long long fixedSeedCount = 3;
constexpr int shortRunBouts = 4;
constexpr int longRunBouts = 16;

// Text that does not begin with a number makes std::stoll throw, so a mistyped setting is not
// taken for the default.
long long setting(const char* name, long long otherwise) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::stoll(text) : otherwise;
}

TEST(RoughHost, DoesThePlugInNoHarm) {
    using Clock = std::chrono::steady_clock;
    const long long seconds = setting("ROUGH_HOST_SECONDS", 0);
    const auto end = Clock::now() + std::chrono::seconds{seconds};
    const long long first = setting("ROUGH_HOST_SEED", 1);
    Tally tally;
    // Without a time limit the end has already passed, so just the three fixed seeds run. With
    // one, further seeds follow until it is reached. A failure stops the loop, which leaves the
    // failing seed as the last one printed.
    for (long long seed = first; !HasFailure() && (seed < first + fixedSeedCount || Clock::now() < end);
         ++seed) {
        // Before the run, which may crash.
        std::printf("seed %lld\n", seed);
        // Buffered text would be lost in a crash, and the seed with it.
        std::fflush(stdout);
        runWorkstation(seed, seconds > 0 ? longRunBouts : shortRunBouts, tally);
    }
    std::printf("%lld blocks gated, %lld reports answered\n", tally.gatedBlocks, tally.reports);
    EXPECT_GT(tally.gatedBlocks, 0);
    EXPECT_GT(tally.reports, 0);
}

TEST(RoughHost, MayAnswerTheEditThatThePlugInReportsAsItIsDestroyed) {
    constexpr zandrel::IntPoint manualOpenButton{386, 355};
    // Owned by pointer, so that the test can choose the moment of destruction while the button is
    // still held.
    auto owner = std::make_unique<Instance>();
    Instance& instance = *owner;
    instance.window.open();
    instance.window.movePointer(manualOpenButton, {});
    instance.window.useButton(zandrel::MouseButton::left, ButtonAction::press, {.leftDown = true});

    int answers = 0;
    // Set after the press, so that reports made by the press itself are not counted. The answer
    // calls back into the plug-in and closes its window while the instance is being destroyed.
    instance.host.onParameterChanged = [&] {
        ++answers;
        instance.plug.sendMidi(0x7F3C90);
        instance.window.close();
    };
    owner.reset();
    EXPECT_EQ(answers, 1);
}

} // namespace
} // namespace rough
