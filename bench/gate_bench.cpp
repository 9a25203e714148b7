// The cost of a stereo frame at 48 kHz: the whole plug-in as a host drives it, its level meter, and
// the scalar twin of that meter as the yardstick.
#include "quorvane/plugin/quorvane_client.h"
#include "support/fl_host.h"
#include "support/reference_meter.h"
#include "support/signals.h"
#include "zandrel/core/float_environment_guard.h"
#include "zandrel/flp/instance.h"

#include <benchmark/benchmark.h>

namespace {

using support::Signal;
using zandrel::InstructionSet;

constexpr int sampleRate = 48000;
// This makes 49152 frames, about a second. Every block size used below has to divide it, since
// measure hands out full blocks and a partial last one would run past the end of the input.
constexpr int loopFrames = 12 * 4096;
constexpr int defaultPreset = 0;
constexpr int sequencerPreset = 17;

Signal music() {
    return support::drumsAndVoice(loopFrames, sampleRate);
}

Signal silence() {
    return Signal(loopFrames);
}

/// With one faint normal sample in every chunk, or the plug-in would take them for silence.
Signal denormals() {
    // The smallest normal float is about 1.18e-38: noise at 1e-39 lies below it, the sample of
    // 1e-37 above.
    Signal signal = support::noise(loopFrames, 1e-39f);
    for (int frame = 0; frame < loopFrames; frame += quorvane::maxChunkFrames)
        signal[frame] = 1e-37f;
    return signal;
}

/// Calls `render(firstFrame)` for each block of the loop, over and over.
template <typename Render>
void measure(benchmark::State& state, int blockFrames, const Render& render) {
    const auto playLoop = [&] {
        for (int start = 0; start < loopFrames; start += blockFrames)
            render(start);
    };
    // Long enough for silence to be noticed.
    for (int loop = 0; loop < 3; ++loop)
        playLoop();
    for (auto _ : state)
        playLoop();

    using benchmark::Counter;
    // One iteration plays the whole loop, so the count is loopFrames and the inverted rate is the
    // time of a single frame.
    state.counters["per frame"] = {loopFrames, Counter::kIsIterationInvariantRate | Counter::kInvert};
}

template <typename Meter>
void measureMeter(benchmark::State& state, Meter& meter) {
    const zandrel::FloatEnvironmentGuard guard;
    const Signal input = music();
    Signal levels(quorvane::maxChunkFrames);
    // One meter runs through all chunks and loops, and levels serves both as the output and as the
    // length of each input chunk.
    measure(state, quorvane::maxChunkFrames, [&](int start) {
        meter.process({&input[start], levels.size()}, levels);
    });
}

// The comparison relies on InstructionSet listing narrower sets before wider ones. SkipWithError
// does not leave the calling function, so callers have to return on false, before they build
// anything for the unsupported set.
bool canRun(benchmark::State& state, InstructionSet instructionSet) {
    const bool supported = instructionSet <= zandrel::widestInstructionSet();
    if (!supported)
        state.SkipWithError("this processor lacks the instruction set");
    return supported;
}

void scalarMeter(benchmark::State& state) {
    support::ReferenceMeter meter{sampleRate};
    measureMeter(state, meter);
}

void levelMeter(benchmark::State& state, InstructionSet instructionSet) {
    if (!canRun(state, instructionSet))
        return;
    quorvane::SlidingQEnv meter{instructionSet};
    meter.prepare(sampleRate, quorvane::silentLevelDb);
    measureMeter(state, meter);
}

/// The argument is the host's block size.
void plugIn(benchmark::State& state, InstructionSet instructionSet, Signal (*makeInput)(), int preset) {
    if (!canRun(state, instructionSet))
        return;
    support::FakeHost host;
    // The host is declared first and so outlives the instance made with it. The factory holds its
    // own copy of instructionSet.
    const support::Plug plug{zandrel::flp::createInstance(&host, support::FakeHost::tag, [=] {
        return zandrel::heapNew<quorvane::QuorvaneClient>(instructionSet);
    })};
    const auto blockFrames = static_cast<int>(state.range(0));
    plug.configure(sampleRate, blockFrames);
    plug.loadPreset(preset);

    // Left and right are interleaved, so frame `start` begins at sample 2 * start. With blocks of
    // 512 the second block starts at sample 1024 and has 1024 samples of output.
    const Signal input = support::interleave(makeInput(), makeInput());
    Signal output(2 * blockFrames);
    measure(state, blockFrames, [&](int start) {
        plug.call(&support::Methods::renderEffect, &input[2 * start], output.data(), blockFrames);
    });
}

BENCHMARK(scalarMeter);
BENCHMARK_CAPTURE(levelMeter, sse2, InstructionSet::sse2);
BENCHMARK_CAPTURE(levelMeter, avx2, InstructionSet::avx2);
// Both instruction sets run at 512, where they can be compared. The rows with
// widestInstructionSet() pass canRun on every machine.
BENCHMARK_CAPTURE(plugIn, sse2, InstructionSet::sse2, music, defaultPreset)->Arg(512);
BENCHMARK_CAPTURE(plugIn, avx2, InstructionSet::avx2, music, defaultPreset)->Arg(32)->Arg(512)->Arg(4096);
BENCHMARK_CAPTURE(plugIn, sequencer, zandrel::widestInstructionSet(), music, sequencerPreset)->Arg(512);
BENCHMARK_CAPTURE(plugIn, denormals, zandrel::widestInstructionSet(), denormals, defaultPreset)->Arg(512);
BENCHMARK_CAPTURE(plugIn, silence, zandrel::widestInstructionSet(), silence, defaultPreset)->Arg(512);

} // namespace
