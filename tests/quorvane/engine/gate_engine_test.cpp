/*
 * Runs the whole gate engine, from samples, notes and settings to output and readings. The
 * fixture's render() cuts a signal into chunks, feeds them in order and gathers flags and gains,
 * while engine state carries over from call to call until prepare() is called again. One test
 * compares each reading with a reference implementation; the others pin down latency, notes, hold,
 * transitions, the start of the mix, the resting detector and recovery from bad input.
 */
#include "quorvane/engine/gate_engine.h"
#include "quorvane/engine/timing.h"
#include "support/reference_gate.h"
#include "support/signals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvane {
namespace {

using support::Signal;

// The flags and gains cover the whole of the latest render() call, but the other readings are kept
// for its last chunk only. A test that indexes them by frame must therefore render no more than
// maxChunkFrames at a time. The transport is passed on as it stands; a test that needs it to move
// must advance it.
struct GateEngineTest : testing::Test {
    /// Gates one channel in place, in whole chunks. The MIDI falls into the first of them.
    Signal render(Signal audio, std::vector<zandrel::MidiEvent> midi = {}) {
        flags.clear();
        gains.clear();
        for (std::size_t start = 0; start < audio.size(); start += maxChunkFrames) {
            float* const channel = &audio[start];
            const std::size_t frames = std::min<std::size_t>(maxChunkFrames, audio.size() - start);
            // The exchange hands the events to the first chunk and leaves an empty list for the
            // rest, so no note is played twice.
            last = engine.process({{&channel, 1}, {&channel, 1}, frames, transport, std::exchange(midi, {})},
                                  settings);
            flags.insert(flags.end(), last.gateFlags.begin(), last.gateFlags.end());
            gains.insert(gains.end(), last.gain.begin(), last.gain.end());
        }
        return audio;
    }

    GateEngine engine{zandrel::widestInstructionSet()};
    ChunkSettings settings{.thresholdDb = -30, .holdMs = 10, .releaseMs = 10, .mixPercent = 100};
    zandrel::TransportState transport;
    ChunkReadings last;
    std::vector<bool> flags;
    Signal gains;
};

TEST_F(GateEngineTest, AnOpenGateDelaysAnImpulseByTheLatency) {
    const std::pair<float, int> latencies[] = {
        {22050, 575}, {44100, 1149}, {48000, 1250}, {96000, 2498}, {192000, 4994}};
    settings.manualOpen = true;
    for (const auto& [rate, latency] : latencies) {
        EXPECT_EQ(gateLatencyFrames(rate), latency);
        engine.prepare(rate);
        // A tenth of a second of silence lets the gate open fully before the impulse arrives.
        render(Signal(static_cast<std::size_t>(rate / 10)));

        // Long enough for the longest delay, 4994 frames at 192000 Hz.
        Signal input(6000), expected(6000);
        input[0] = expected[latency] = 1;
        // The tolerance lies just above 0.00004, the furthest that the factor of GainJitter strays
        // from one.
        EXPECT_LT(support::largestDifference(render(input), expected), 0.0000402) << rate;
    }
}

TEST_F(GateEngineTest, AMonoChannelAndItsReadingsMatchTheReference) {
    const zandrel::ParameterList list = makeGateParameters();
    const GateParameters parameters{list};
    parameters.attack().applyHostValue(0.5);
    parameters.sequencerOn().applyHostValue(1);
    parameters.sequencerWithDetector().applyHostValue(1);
    settings = readChunkSettings(parameters);
    engine.prepare(8000);

    support::ReferenceGate reference;
    // The reference takes its values by position in the list, so they are copied only after the
    // three changes above.
    std::ranges::transform(list, reference.normalized.begin(), &zandrel::Parameter::normalizedValue);
    reference.reset(8000);

    const Signal music = support::drumsAndVoice(8000, 8000);
    // Both sides must see the same song position, as the sequencer derives its step from it.
    // Eighty pieces of 100 frames make up the second of music.
    for (; transport.samplePosition < 8000; transport.samplePosition += 100) {
        const Signal input(&music[transport.samplePosition], &music[transport.samplePosition] + 100);
        const Signal output = render(input);
        Signal stereo = support::interleave(input, input);
        reference.render(stereo, transport.tempoBpm, transport.samplePosition);

        for (std::size_t frame = 0; frame < input.size(); ++frame) {
            const support::ReferenceGate::Reading& expected = reference.readings[frame];
            // The reference works on interleaved stereo and in place, so the left sample of a
            // frame is at twice its index.
            ASSERT_NEAR(output[frame], stereo[2 * frame], 1e-6);
            ASSERT_NEAR(last.levelDb[frame], expected.levelDb, 1e-4);
            ASSERT_EQ(last.gateFlags[frame], expected.open);
            ASSERT_EQ(last.stepIndices[frame], expected.step);
            ASSERT_NEAR(last.preCurveEnvelope[frame], expected.envelope, 1e-6);
            ASSERT_EQ(last.envelopePhases[frame], EnvelopePhase(expected.phase));
            ASSERT_NEAR(last.gain[frame], expected.gain, 1e-6);
        }
    }
    EXPECT_EQ(last.sampleRate, 8000);
}

TEST_F(GateEngineTest, NotesCommandTheGateOnTheirOwnFrameAfterTheLookahead) {
    settings.midiInput = true;
    // So low that silence alone would open the gate, which leaves the closings to the notes.
    settings.thresholdDb = -200;
    engine.prepare(44100);
    // The gate is expected open up to frame 798, closed from 799 to 893, open from 894 to 920, and
    // closed again from 921, where controller 123 turns all notes off. An event dated before the
    // chunk must still count.
    render(Signal(1000), {{-3, 0x90, 60, 100}, {5, 0x80, 60, 0}, {100, 0x90, 61, 100}, {127, 0xB0, 123, 0}});
    for (std::size_t frame = 0; frame < flags.size(); ++frame)
        ASSERT_EQ(flags[frame], frame < 794 + 5 || (frame >= 794 + 100 && frame < 794 + 127)) << frame;
}

TEST_F(GateEngineTest, HoldKeepsTheGateOpenForExactlyItsLength) {
    // Opens the gate for a second, then returns the gains from the moment it is let go. The second
    // render() clears the first one's gains, so index 0 is the first frame without manual open.
    const auto gainsWithHold = [this](float holdMs) {
        settings.holdMs = holdMs;
        engine.prepare(44100);
        settings.manualOpen = true;
        render(Signal(44100));
        settings.manualOpen = false;
        render(Signal(3000));
        return gains;
    };
    const Signal immediate = gainsWithHold(0);
    const Signal held = gainsWithHold(10);
    // Makes sure that the gate really closes within the frames compared below. Two runs that both
    // stayed open would match at any offset.
    EXPECT_LT(immediate[1500], 0.95f);
    // Ten milliseconds are 441 frames, so the held run must repeat the immediate one exactly that
    // much later.
    EXPECT_LT(
        support::largestDifference(std::span{immediate}.first(2000), std::span{held}.subspan(441, 2000)),
        1e-6);
}

TEST_F(GateEngineTest, TheTransitionIsAskedForAHairLessThanItsWindow) {
    // At 437.5 Hz the window of 3.5 frames rounds up to 4, while the step, just short of 8 ms, takes 3.
    settings = {.thresholdDb = -30, .mixPercent = 100, .manualOpen = true};
    engine.prepare(437.5);
    render(Signal(16));
    // The curve is 1 / (1 + exp(1 / x - 1 / (1 - x))). With three frames the first inner point is
    // x = 1/3, where the exponent is 3 - 1.5 = 1.5 and the value about 0.182; the second mirrors
    // it.
    const float rise = 1 / (std::exp(1.5f) + 1);
    const Signal afterLookahead(last.preCurveEnvelope.begin() + 8, last.preCurveEnvelope.begin() + 13);
    EXPECT_LT(support::largestDifference(afterLookahead, Signal{0, rise, 1 - rise, 1, 1}), 2e-3);
}

TEST_F(GateEngineTest, TheMixStartsSettledOnlyAfterTheFirstReset) {
    settings.mixPercent = 75;
    settings.holdMs = 0;
    engine.prepare(48000);
    render(Signal(4800));
    // A closed gate at 75 percent mix leaves a gain of 1 - 0.75 = 0.25, here from the very first
    // frame.
    EXPECT_LT(support::largestDifference(gains, Signal(4800, 0.25f)), 0.02);

    engine.prepare(48000);
    render(Signal(4800));
    // After a later reset the mix glides in from zero, so the gain starts at one and reaches 0.25
    // within the 4800 frames.
    EXPECT_NEAR(gains.front(), 1, 1e-4);
    EXPECT_NEAR(gains.back(), 0.25f, 0.01);
}

TEST_F(GateEngineTest, TheDetectorRestsAfterATailOfZerosAndWakesAtOnce) {
    settings.thresholdDb = -200; // Open for as long as the detector runs.
    engine.prepare(1024);
    // Negative zeros must count as silence too. The detector runs for 2560 frames, which are 2.5
    // seconds at this rate, and rests in the 128 after them.
    render(Signal(2560 + 128, -0.0f));
    EXPECT_EQ(std::ranges::count(flags, true), 2560);
    EXPECT_EQ(last.levelDb.back(), silentLevelDb);

    Signal click(128);
    // Only the last sample is not zero, yet the first flag must already be set: the detector has
    // to wake for the whole chunk.
    click.back() = 1e-20f;
    render(click);
    EXPECT_TRUE(flags.front());
}

TEST_F(GateEngineTest, RecoversFromSamplesThatAreNotAudio) {
    const Signal music = support::drumsAndVoice(4 * 8000, 8000);
    const auto lastSecondAfter = [&](float intruder) {
        engine.prepare(8000);
        Signal input = music;
        std::fill_n(input.begin() + 100, 50, intruder);
        const Signal output = render(input);
        return Signal(output.end() - 8000, output.end());
    };
    // The baseline has zeros where the intruders go, so both runs lose the same 50 samples of
    // music and differ only in what replaces them.
    const Signal expected = lastSecondAfter(0);
    // Infinities and NaN would stick in any recursive filter. The two finite values are there
    // because their squares overflow a float: 1e20 squared is 1e40.
    for (const float intruder : {NAN, INFINITY, -INFINITY, std::numeric_limits<float>::max(), 1e20f})
        EXPECT_LT(support::largestDifference(lastSecondAfter(intruder), expected), 1e-4) << intruder;
}

TEST_F(GateEngineTest, AbsurdlyLowSampleRatesStayFinite) {
    // Steps and windows shrink to a few frames or none at these rates, so the sequencer's timing
    // is put to the test as well.
    settings.sequencer = {.on = true, .pattern = {true, false, true}};
    for (const double rate : {0, 1, 10, 62, 63, 200}) {
        engine.prepare(rate);
        const Signal output = render(support::noise(500, 1));
        EXPECT_LT(support::largestDifference(output, Signal(500)), 2) << rate;
    }
}

} // namespace
} // namespace quorvane
