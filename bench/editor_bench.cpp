// The editor of the built DLL in a real window: opening it, a live frame, what it costs the audio thread,
// and the memory it holds. An argument is the editor's scale.
#include "quorvane/editor/layout.h"
#include "quorvane/model/gate_param.h"
#include "support/hosted_editor.h"
#include "support/signals.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <windows.h>

#include <psapi.h>

namespace {

using quorvane::GateParam;
using support::HostedEditor;

constexpr int sampleRate = 48000;
constexpr int tickFrames = 720;
constexpr double megabyte = 1e6;

double secondsFor(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>{std::chrono::steady_clock::now() - start}.count();
}

/// A plug-in that gates music with both the detector and the sequencer, so that every panel moves.
class Player : public support::HostedProduct {
public:
    Player() {
        plug.configure(sampleRate, tickFrames);
        plug.setParameter(static_cast<int>(GateParam::sequencerOn), 1);
        plug.setParameter(static_cast<int>(GateParam::sequencerWithDetector), 1);
        playTick();
    }

    /// Returns the time that the plug-in took.
    double playTick() {
        const auto mono = std::span{music}.subspan(ticks++ * tickFrames % music.size(), tickFrames);
        support::Signal stereo = support::interleave(mono, mono);
        return secondsFor([&] { plug.render(stereo); });
    }

private:
    const support::Signal music = support::drumsAndVoice(128 * tickFrames, sampleRate);
    std::size_t ticks = 0;
};

void openAtScale(HostedEditor& editor, std::int64_t scale) {
    editor.open();
    editor.dragGripTo(quorvane::layout::designSize * static_cast<int>(scale));
    editor.settle();
}

/// `run` returns the seconds that count. On a busy machine the best run says more than the mean.
void measure(benchmark::State& state, const auto& run) {
    double best = std::numeric_limits<double>::infinity();
    for (auto _ : state) {
        const double seconds = run();
        state.SetIterationTime(seconds);
        best = std::min(best, seconds);
    }
    state.counters["best ms"] = best * 1000;
}

/// From the host's first request, which also builds the editor, to the finished frame.
void firstFrame(benchmark::State& state) {
    measure(state, [] {
        Player player;
        HostedEditor editor{player.plug};
        return secondsFor([&] {
            editor.open();
            editor.settle(0);
        });
    });
}

/// Animation, drawing and the copy to the window, for 15 ms of audio.
void liveFrame(benchmark::State& state) {
    constexpr int ticksPerRun = 25; // Three steps of the sequencer.
    Player player;
    HostedEditor editor{player.plug};
    openAtScale(editor, state.range());
    measure(state, [&] {
        double seconds = 0;
        for (int tick = 0; tick < ticksPerRun; ++tick) {
            player.playTick();
            seconds += secondsFor([&] { editor.settle(0); });
        }
        return seconds / ticksPerRun;
    });
}

/// Two instances take turns with the same music, each going first half of the time.
void audioBesideEditor(benchmark::State& state) {
    std::array<Player, 2> players;
    std::array<double, 2> seconds{};
    HostedEditor editor{players[1].plug};
    openAtScale(editor, 1);
    std::size_t first = 0;
    for (auto _ : state) {
        first = 1 - first;
        for (const std::size_t index : {first, 1 - first})
            seconds[index] += players[index].playTick();
        editor.settle(0);
    }
    state.counters["added %"] = 100 * (seconds[1] / seconds[0] - 1);
}

double heapBytes() {
    std::array<HANDLE, 64> heaps{};
    double total = 0;
    for (HANDLE heap : std::span{heaps}.first(GetProcessHeaps(heaps.size(), heaps.data()))) {
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
            total += (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0 ? entry.cbData : 0;
    }
    return total;
}

double residentBytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<double>(counters.WorkingSetSize);
}

/// What the plug-in has allocated is on the heap. The process grows by more: by the system's own copy of the
/// window's pixels, and by the pages of the DLL and of the system's libraries that are touched.
void memoryHeld(benchmark::State& state) {
    for (auto _ : state) {
        Player player;
        HostedEditor editor{player.plug};
        const double heapBefore = heapBytes();
        const double residentBefore = residentBytes();
        openAtScale(editor, state.range());
        state.counters["heap MB"] = (heapBytes() - heapBefore) / megabyte;
        state.counters["process MB"] = (residentBytes() - residentBefore) / megabyte;
    }
    state.counters["DLL MB"] = static_cast<double>(std::filesystem::file_size(QUORVANE_DLL)) / megabyte;
}

} // namespace

BENCHMARK(memoryHeld)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(firstFrame)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(liveFrame)->Arg(1)->Arg(2)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(audioBesideEditor)->Iterations(2000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
