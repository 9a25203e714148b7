/*
 * Runs bouts of abuse on a few tracks and examines them in between. During a bout, each track has
 * an audio thread, another thread sends requests to all of them, and the calling thread plays the
 * user. Tracks are created, stepped and destroyed under the floating-point settings that the seed
 * selects, and those must be unchanged afterwards. The worker threads have been joined before the
 * states are compared, because automation would alter them.
 */
#include "rough_host/workstation.h"

#include "quorvane/model/gate_param.h"
#include "rough_host/mixer.h"
#include "rough_host/requests.h"
#include "rough_host/user.h"
#include "zandrel/core/fatal.h"
#include "zandrel/core/float_environment_guard.h"

#include <array>
#include <cstring>
#include <gtest/gtest.h>
#include <thread>

namespace rough {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using zandrel::FloatEnvironment;

constexpr int userStepsPerBout = 200;
constexpr auto longestBout = 120s;

// The callbacks capture this, so a track must stay at its address, which is why tracks are held by
// pointer.
struct Track {
    // User and mixer merely store the reference here, as the instance is constructed after them.
    // The callbacks are set last, so nothing answers what the plug-in reports during construction.
    explicit Track(Chance& chance) : user{instance, chance.fork()}, mixer{instance, chance.fork()} {
        instance.host.onParameterChanged = [this] { user.answerReport(); };
        instance.host.onRequest = [this](zandrel::flp::HostRequest request) {
            if (request == zandrel::flp::HostRequest::editorResized)
                user.answerReport();
            if (request == zandrel::flp::HostRequest::setLatency)
                mixer.answerLatency();
        };
    }

    User user;
    Mixer mixer;
    Instance instance; ///< Last, because the plug-in may call the host while it is destroyed.
};

using Tracks = std::vector<std::unique_ptr<Track>>;

/// The usual one; one that traps invalid operations, overflow and division by zero; one that truncates.
constexpr std::array<FloatEnvironment, 3> floatEnvironments{
    {{0x1F80, 0x027F}, {0x1900, 0x1372}, {0x7F80, 0x0C7F}}};

void runIn(FloatEnvironment hosts, const std::function<void()>& work) {
    // The low six bits of the SSE control register are sticky flags that ordinary arithmetic sets,
    // so they are left out of the comparison.
    constexpr std::uint32_t statusFlags = 0x3F;
    FloatEnvironment after{};
    {
        // Its scope ends before the expectations, so that they run under the thread's own settings
        // and not with traps enabled.
        const zandrel::FloatEnvironmentGuard restoresTheThread;
        hosts.load();
        work();
        after = FloatEnvironment::current();
    }
    EXPECT_EQ(after.sseControl & ~statusFlags, hosts.sseControl);
    EXPECT_EQ(after.x87Control, hosts.x87Control);
}

/// Goes on until it is destroyed, resting for half of the time.
std::jthread repeat(FloatEnvironment hosts, std::function<void()> step) {
    // Destroying a jthread requests the stop and joins. The request is seen between steps, so a
    // step that hangs also hangs the join.
    return std::jthread{[=](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            const auto start = Clock::now();
            runIn(hosts, step);
            std::this_thread::sleep_for(1ms + (Clock::now() - start));
        }
    }};
}

std::jthread watchForStall() {
    // The deadline is computed once, when the watchdog is made, and not at each check.
    return repeat(FloatEnvironment::current(), [deadline = Clock::now() + longestBout] {
        if (Clock::now() > deadline)
            zandrel::fatal("the plug-in has stalled its host");
    });
}

/// An audio thread for each track, one more thread that meddles with all, and the user on this one.
void runBout(Tracks& tracks, Chance& chance, FloatEnvironment hosts) {
    std::vector<std::jthread> threads;
    for (const auto& track : tracks)
        threads.push_back(repeat(hosts, [&mixer = track->mixer] { mixer.step(); }));
    // Forked here, on the calling thread, so that no two threads share a generator.
    threads.push_back(repeat(hosts, [&tracks, own = chance.fork()]() mutable {
        makeAnyRequest(tracks[own.below(tracks.size())]->instance, own);
    }));
    // When the steps are done, the vector's destructor stops and joins the threads, so none of
    // them is left when this returns.
    for (int step = 0; step < userStepsPerBout; ++step) {
        for (const auto& track : tracks)
            runIn(hosts, [&] { track->user.step(); });
    }
}

// The values are the last floats of the state, which must be long enough to hold them all. The
// state is taken by value, so the caller's copy stays as it was.
std::vector<std::uint8_t> withEveryValueAt(float normalized, std::vector<std::uint8_t> state) {
    for (std::size_t fromEnd = 1; fromEnd <= quorvane::gateParamCount; ++fromEnd)
        std::memcpy(&state[state.size() - fromEnd * sizeof normalized], &normalized, sizeof normalized);
    return state;
}

/// This host is not told of gestures, but a parameter with an open one refuses the host's values.
void checkAtRest(Track& track) {
    const support::Plug& plug = track.instance.plug;
    const std::vector<std::uint8_t> saved = plug.saveState();
    // Both ends are tried, because a parameter that refuses values may happen to be at one of them
    // already, but not at both. With a button held a gesture may rightly be open, so nothing is
    // compared.
    for (const float end : {0.0f, 1.0f}) {
        plug.restoreState(withEveryValueAt(end, saved));
        if (!track.user.holdsButton()) {
            EXPECT_EQ(plug.saveState(), withEveryValueAt(end, saved)) << "a gesture has not ended";
        }
    }
    plug.restoreState(saved);
    EXPECT_EQ(plug.saveState(), saved);

    // A NaN fails both comparisons, and so is caught as well.
    for (const auto [index, normalized] : track.instance.host.takeParameterChanges())
        EXPECT_TRUE(normalized >= 0 && normalized <= 1) << normalized << " for parameter " << index;
}

} // namespace

void runWorkstation(std::uint64_t seed, int boutCount, Tally& tally) {
    Chance chance{seed};
    // Seeds 1, 2 and 3 select entries 1, 2 and 0, so three seeds in a row cover all the settings.
    const FloatEnvironment hosts = floatEnvironments[seed % floatEnvironments.size()];
    Tracks tracks(chance.oneOf({1, 2, 2, 3}));
    for (int bout = 1; bout <= boutCount; ++bout) {
        // Made first and destroyed last in the bout, so it also covers the joins, the examination
        // and the destruction of tracks.
        const std::jthread watchdog = watchForStall();
        for (auto& track : tracks) {
            // Empty in the first bout, and again after the track was destroyed at the end of an
            // earlier one.
            if (track == nullptr)
                runIn(hosts, [&] { track = std::make_unique<Track>(chance); });
        }
        runBout(tracks, chance, hosts);
        for (auto& track : tracks) {
            checkAtRest(*track);
            // The counters go back to 0, so that a track that lives on is not counted twice.
            tally.gatedBlocks += std::exchange(track->mixer.gatedBlocks, 0);
            tally.reports += std::exchange(track->user.reports, 0);
            if (bout == boutCount || chance.oneIn(8))
                runIn(hosts, [&] { track.reset(); });
        }
    }
}

} // namespace rough
