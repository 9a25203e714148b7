/*
 * Tests the stages of the gate one by one, each without the engine around it: the sequencer, the
 * smoothed step, the envelope, the amplifier, the gain jitter and the note counter. Most of these
 * keep state between calls, and many cases depend on that, so the order of calls within a test
 * matters. Expected values come from closed formulas, from a plain loop that repeats the
 * calculation, or from figures written into a table.
 */
#include "quorvane/engine/filtered_attack_release.h"
#include "quorvane/engine/gain_jitter.h"
#include "quorvane/engine/gate_blep.h"
#include "quorvane/engine/sequencer.h"
#include "quorvane/engine/vca.h"
#include "quorvane/engine/voice_status.h"
#include "support/signals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace quorvane {
namespace {

using support::Signal;

/// At 44,100 Hz, where the look-ahead is 794 frames, in 16th notes.
struct SequencerTest : testing::Test {
    SequencerTest() { sequencer.prepare(44100); }

    // Runs a single frame. The flag is both input and output: the sequencer overwrites it, and the
    // result is left in open. The sequencer lives on between calls and remembers the flag it saw
    // last, which the retrigger test relies on.
    int stepAt(std::int64_t position, bool flag = false, double tempoBpm = 120) {
        std::uint8_t step = 0;
        sequencer.process({&flag, 1}, {&step, 1}, settings, {tempoBpm, position, true});
        open = flag;
        return step;
    }

    Sequencer sequencer;
    SequencerSettings settings{.on = true, .pattern = {true, false, true}, .rateIndex = 2};
    bool open = false;
};

TEST_F(SequencerTest, FollowsTheSongPositionWhereverItJumps) {
    // A 16th at 120 bpm lasts 5512.5 frames, so step 1 starts at 5513 and sixteen steps take
    // 88200. Before the origin the count is cut towards zero: -5512 is still step 0, and only
    // -5513 reaches step -1, which wraps to 15.
    const std::pair<int, int> stepsFromOrigin[] = {{0, 0},     {5512, 0},  {5513, 1},  {88199, 15},
                                                   {88201, 0}, {-5512, 0}, {-5513, 15}};
    for (const auto& [frames, step] : stepsFromOrigin)
        EXPECT_EQ(stepAt(794 + frames), step) << frames;

    settings.numSteps = 3;
    // Four steps on, with a pattern of three: 4 modulo 3 is 1.
    EXPECT_EQ(stepAt(794 + 4 * 5513), 1);
    // This is 65536 steps from the origin. Without the wrap the result would be 65536 modulo 3 = 1
    // and not 0.
    EXPECT_EQ(stepAt(794 + 65536 * 11025 / 2 + 1), 0) << "the count wraps at 16 bits";
}

TEST_F(SequencerTest, ReplacesMasksOrPassesTheFlags) {
    for (const bool incoming : {false, true}) {
        for (const bool stepOn : {false, true}) {
            // Less the look-ahead, 1000 falls into step 0, which is on, and 7000 into step 1,
            // which is off: 6206 / 5512.5 = 1.13.
            const int position = stepOn ? 1000 : 7000;
            settings.on = true;
            settings.mode = SequencerMode::replace;
            stepAt(position, incoming);
            EXPECT_EQ(open, stepOn);

            settings.mode = SequencerMode::mask;
            stepAt(position, incoming);
            EXPECT_EQ(open, incoming && stepOn);

            settings.on = false;
            // Switched off, the sequencer reports no step and leaves the flag as it came.
            EXPECT_EQ(stepAt(position, incoming), stepIndexOff);
            EXPECT_EQ(open, incoming);
        }
    }
}

TEST_F(SequencerTest, OnlyARisingFlagRetriggers) {
    settings.retrig = true;
    // Without a trigger the song position counts: (30000 - 794) / 5512.5 = 5.3.
    EXPECT_EQ(stepAt(30000, false), 5);
    // The rising flag makes this position the new origin. The look-ahead still applies, so step 1
    // begins at 30794 + 5513.
    EXPECT_EQ(stepAt(30000, true), 0);
    EXPECT_EQ(stepAt(30794 + 5512, true), 0);
    EXPECT_EQ(stepAt(30794 + 5513, true), 1);
    // A falling flag keeps the origin: (50000 - 30794) / 5512.5 = 3.48, whereas the song position
    // would give step 8.
    EXPECT_EQ(stepAt(50000, false), 3);
    EXPECT_EQ(stepAt(50000, true), 0);
}

TEST_F(SequencerTest, AnyTempoAndPositionGiveAStepInRange) {
    using Positions = std::numeric_limits<std::int64_t>;
    // Taking the look-ahead from the lowest position would overflow 64 bits, and a NaN or infinite
    // step count has no defined conversion to an integer. The result must be a valid index all the
    // same.
    settings.retrig = true;
    settings.numSteps = 7;
    for (const double tempo : {double{NAN}, double{INFINITY}, -1e300, 0.0, 120.0})
        for (const std::int64_t position : {Positions::max(), Positions::min(), std::int64_t{794}})
            for (const bool flag : {false, true})
                EXPECT_LT(stepAt(position, flag, tempo), 7);
}

// The answer of a fresh stage to a target that is 1 from the first frame on. At 1000 Hz, seconds
// times 1000 is the length of the step in frames.
Signal stepResponse(std::size_t windowFrames, float seconds, std::size_t frames) {
    GateBlep blep;
    blep.prepare(1000, windowFrames);
    Signal response(frames);
    for (float& value : response)
        value = blep.nextSample(1, seconds);
    return response;
}

TEST(GateBlep, CentresASmoothStepInItsWindow) {
    // The smooth curve a quarter of the way along, about 0.065: 1 / x - 1 / (1 - x) is 4 - 4/3 at
    // x = 1/4. Halfway the exponent is zero, which gives 0.5.
    const float quarter = 1 / (1 + std::exp(4 - 4 / 3.0f));
    // A step longer than the window is cut to it, as the second case shows. A shorter one is
    // centred: 4 frames in a window of 9 start at frame (9 - 4) / 2, rounded down to 2. A length
    // of zero becomes a single jump, and a window of zero passes the target straight through.
    const std::tuple<std::size_t, float, Signal> cases[] = {
        {4, 0.004f, {0, quarter, 0.5f, 1 - quarter, 1, 1}},
        {4, 1.0f, {0, quarter, 0.5f, 1 - quarter, 1, 1}},
        {9, 0.004f, {0, 0, 0, quarter, 0.5f, 1 - quarter, 1, 1, 1, 1}},
        {5, 0.0f, {0, 0, 0, 1, 1, 1}},
        {1, 0.004f, {0, 1}},
        {0, 0.004f, {1, 1}},
    };
    for (const auto& [window, seconds, expected] : cases)
        EXPECT_LT(support::largestDifference(stepResponse(window, seconds, expected.size()), expected), 1e-7)
            << window;
}

TEST(GateBlep, OverlappingStepsAddUp) {
    const Signal step = stepResponse(16, 0.016f, 200);
    Signal targets = support::noise(200, 1), expected(200), actual;
    GateBlep blep;
    blep.prepare(1000, 16);
    for (std::size_t frame = 0; frame < targets.size(); ++frame) {
        // Each change of target starts a step of its own, scaled by the size of the change.
        // Targets of 0.2 and then 0.5 start steps of 0.2 and 0.3, the first being measured from
        // zero.
        const float jump = targets[frame] - (frame == 0 ? 0 : targets[frame - 1]);
        // Each step adds its whole remaining response, so the expected output is the plain sum of
        // all steps shifted to their starts.
        for (std::size_t later = frame; later < targets.size(); ++later)
            expected[later] += jump * step[later - frame];
        actual.push_back(blep.nextSample(targets[frame], 0.016f));
    }
    EXPECT_LT(support::largestDifference(actual, expected), 1e-5);
}

TEST(GateBlep, SumsItsStepsInTheOrderOfTheirSlots) {
    // The third target cancels nearly all of the three steps; had the oldest step left its slot to
    // the newest while they were being summed, the rounding would halve what remains.
    GateBlep blep;
    // With three frames for both window and step, all three steps are still under way at the third
    // call.
    blep.prepare(1000, 3);
    blep.nextSample(0x1.babc36p-23f, 0.003f);
    blep.nextSample(0x1.e7bfd2p-26f, 0.003f);
    // Compared exactly, because float sums depend on their order and a tolerance would hide the
    // difference.
    EXPECT_EQ(blep.nextSample(0x1.24fa64p+28f, 0.003f), 0x1p-23f);
}

TEST(FilteredAttackRelease, SettlesOnItsTimeConstants) {
    struct Case {
        float from, to, attackMs, releaseMs, spreadDb;
        double expectedMs;
    };
    const Case cases[] = {
        {0, 1, 50, 10, 0, 50}, {1, 0, 50, 10, 0, 105.008}, {1, 0, 50, 10, 10, 18}, {1, 0, 50, 0, 1, 80}};
    for (const Case& c : cases) {
        Signal values(2400, c.to);
        // The first value is the level to come from; all later ones are the level to go to.
        values[0] = c.from;
        std::vector<EnvelopePhase> phases(values.size());
        FilteredAttackRelease envelope;
        envelope.prepare(48000);
        envelope.process(values, Signal(values.size(), c.spreadDb), c.attackMs, c.releaseMs, phases);

        // The two readings are 960 frames, or 20 ms, apart. An exponential approach shrinks its
        // distance to the target by exp(20 / T) in that time, so T is 20 divided by the logarithm
        // of the ratio.
        EXPECT_NEAR(20 / std::log((values[960] - c.to) / (values[1920] - c.to)), c.expectedMs, 0.01);
        // Just after the change the phase is still that of the old level; the transition shows
        // later, at frame 960.
        EXPECT_EQ(phases[1], c.from == 0 ? EnvelopePhase::closed : EnvelopePhase::open);
        EXPECT_EQ(phases[960], c.from == 0 ? EnvelopePhase::attack : EnvelopePhase::release);
    }
}

/// Runs the left channel, and its negative as the right one.
Signal amplify(VCA& vca, const Signal& left, const Signal& gain, VCAMode mode, std::size_t factor) {
    Signal right = left, leftOut(left.size()), rightOut(left.size());
    for (float& sample : right)
        sample = -sample;
    vca.process({left, right}, gain, {leftOut, rightOut}, mode, factor);
    // Both channels share one gain, so opposite inputs must give exactly opposite outputs. The
    // check needs at least one frame.
    EXPECT_EQ(leftOut.back(), -rightOut.back());
    return leftOut;
}

TEST(VCA, ThePlainGainIsAProductDelayedByTwoFrames) {
    VCA vca;
    vca.prepare(48000, 4);
    // The products are 1, 1, 0.75 and 8, and the first two frames come out empty.
    EXPECT_EQ(amplify(vca, {1, 2, 3, 4}, {1, 0.5f, 0.25f, 2}, VCAMode::gain, 1), (Signal{0, 0, 1, 1}));
    // The delay spans calls: 0.75 was left over from the block before.
    EXPECT_EQ(amplify(vca, {5}, {1}, VCAMode::gain, 1), Signal{0.75f});
    vca.prepare(48000, 4);
    // Preparing again drops the 8 and the 5 that were still waiting in the delay.
    EXPECT_EQ(amplify(vca, {6, 7, 8}, {1, 1, 1}, VCAMode::gain, 1), (Signal{0, 0, 6}));
}

TEST(VCA, EveryFactorSettlesOnTheProductOverAFullBlock) {
    VCA vca;
    vca.prepare(48000, 128);
    // One amplifier serves all factors without a reset, so each must also shake off what the one
    // before has left, within 128 frames.
    for (const std::size_t factor : {2, 4, 8})
        EXPECT_NEAR(amplify(vca, Signal(128, 0.8f), Signal(128, 0.25f), VCAMode::gain, factor).back(), 0.2,
                    1e-6);
}

TEST(VCA, TheFilterModesSweepAOnePole) {
    struct Case {
        VCAMode mode;
        float gain;
        double cutoffHz, level;
    };
    // The cutoff moves evenly in pitch with the gain. Halfway the lowpass is at the geometric
    // mean, sqrt(7.58 * 34800) = 513.6 Hz; at a gain of 0.1 the highpass is at 20397 * (12 /
    // 20397)^0.1 = 9694.5 Hz.
    const Case cases[] = {{VCAMode::lowpass, 0, 7.58, 0.003028},     {VCAMode::lowpass, 0.5f, 513.6, 0.18790},
                          {VCAMode::lowpass, 1, 34800, 1},           {VCAMode::highpass, 0, 20397, 0},
                          {VCAMode::highpass, 0.1f, 9694.5, 0.7650}, {VCAMode::highpass, 1, 12, 1}};
    for (const Case& c : cases) {
        // Long enough for the slowest filter to die away: at 7.58 Hz about 1e-7 of the response is
        // left at the end.
        Signal impulse(16000);
        impulse[0] = 1;
        VCA vca;
        vca.prepare(48000, impulse.size());
        const Signal response = amplify(vca, impulse, Signal(impulse.size(), c.gain), c.mode, 1);

        const bool low = c.mode == VCAMode::lowpass;
        // Measures each filter where it lets everything through: the lowpass at zero, the highpass
        // at half the sample rate.
        EXPECT_NEAR(std::abs(support::spectrumAt(response, low ? 0 : 0.5)), c.level, c.level * 1e-3)
            << c.cutoffHz;
        EXPECT_NEAR(std::abs(support::spectrumAt(response, 0)), low ? c.level : 0, 1e-4) << c.cutoffHz;
        // At level zero the response is empty, and the ratio below would be 0 / 0.
        if (c.level > 0) {
            // A one-pole response shrinks by exp(-2 pi f / 48000) with each frame, so two
            // neighbours give the cutoff. Frame 2 is passed over: it holds the delayed impulse
            // itself.
            const double cutoffHz = std::log(response[3] / response[4]) * 48000 / (2 * std::numbers::pi);
            EXPECT_NEAR(cutoffHz, c.cutoffHz, c.cutoffHz * 1e-3);
        }
    }
}

TEST(VCA, AFilterTakesOverFromThePlainGainWithoutAClick) {
    VCA vca;
    vca.prepare(48000, 4);
    const Signal ones(4, 1);
    amplify(vca, ones, ones, VCAMode::gain, 1);
    // The filter must take up the running signal where the plain gain left it. Starting from an
    // empty state, it would dip before rising to one.
    EXPECT_LT(support::largestDifference(amplify(vca, ones, ones, VCAMode::lowpass, 1), ones), 1e-6);
}

TEST(GainJitter, BlocksOfAnyLengthFollowOneSequence) {
    for (std::size_t channel = 0; channel < 2; ++channel) {
        GainJitter jitter;
        jitter.reset(channel);
        std::uint32_t seed = channel == 0 ? 0xCAFEBABE : 0xDEADBEEF + 0xCAFEBABE;
        // Lengths just below, at and above eight show up mistakes at the edges of a vector loop,
        // and a block of zero frames must not advance the sequence.
        for (const std::size_t frames : {1, 7, 8, 9, 16, 128, 3, 0, 31}) {
            const Signal input = support::noise(frames, 0.5f, static_cast<unsigned>(frames));
            Signal output(frames);
            jitter.process(input, output);
            for (std::size_t frame = 0; frame < frames; ++frame) {
                seed = seed * 1664525 + 1013904223;
                // The seed is spread over 0 to 1, which makes the factor run from 0.99996 to
                // 1.00004. The output is compared exactly, so faster code must keep the seeds and
                // the rounding of this loop.
                const float factor = static_cast<float>(seed) * 2.32831e-10f * 0.00008f + (1 - 0.00004f);
                ASSERT_EQ(output[frame], input[frame] * factor) << channel << " " << frames << " " << frame;
            }
        }
    }
}

TEST(VoiceStatus, CountsNotesAndKnowsTheLatest) {
    struct Row {
        std::uint8_t status, data1, data2;
        int held, latest;
    };
    // The rows build on one another. After 64, 60, 67 and 67 four notes are held; the first
    // release of 67 leaves 67 the latest, and the second brings back 60. Channels are ignored, and
    // once nothing is held the latest note stays as it was.
    const Row rows[] = {
        {0x80, 60, 0, 0, 0},                              // never held
        {0x90, 64, 100, 1, 64},   {0x93, 60, 1, 2, 60},   // another channel
        {0x90, 67, 100, 3, 67},   {0x90, 67, 100, 4, 67}, // the same note twice
        {0x80, 67, 64, 3, 67},    {0x9F, 67, 0, 2, 60},   // velocity 0
        {0x90, 128, 100, 2, 60},                          // not a note
        {0x80, 255, 0, 2, 60},    {0xB0, 121, 0, 2, 60},  // other controllers
        {0xA0, 123, 9, 2, 60},    {0xB5, 123, 0, 0, 60},  // all notes off
        {0x90, 127, 100, 1, 127}, {0x80, 64, 0, 1, 127},  // already off
        {0xB0, 120, 0, 0, 127},                           // all sound off
    };
    VoiceStatus voices;
    for (const Row& row : rows) {
        voices.handle({0, row.status, row.data1, row.data2});
        // The event is due at frame 0, so the time moves on by one frame before the count is read.
        voices.advance(1);
        EXPECT_EQ(voices.heldNotes(), row.held) << "row " << &row - rows;
        EXPECT_EQ(voices.latestNote(), row.latest) << "row " << &row - rows;
    }
}

} // namespace
} // namespace quorvane
