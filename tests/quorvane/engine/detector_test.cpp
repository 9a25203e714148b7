/*
 * Checks the level meter and the detector that turns levels into gate flags. SlidingQEnv is held
 * against a scalar reference on each available instruction set, and against itself with the input
 * cut into uneven blocks. The GateDetector tests go through Detection, which runs a fresh detector
 * over a whole signal at 8000 Hz and keeps its three outputs for inspection.
 */
#include "quorvane/engine/gate_detector.h"
#include "quorvane/engine/sliding_q_env.h"
#include "support/reference_meter.h"
#include "support/signals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace quorvane {
namespace {

using support::Signal;

TEST(SlidingQEnv, EveryKernelStaysWithinAThousandthOfADecibelOfTheScalarMeter) {
    for (const float rate : {8000.0f, 44100.0f, 48000.0f, 192000.0f}) {
        Signal input = support::drumsAndVoice(20000, 20000);
        // The silent tail takes the meter down to its floor of -110 dB, which the assertion below
        // confirms, so the comparison covers the fall and the floor as well as the music.
        std::fill(input.begin() + 12000, input.end(), 0.0f);
        Signal expected(input.size());
        support::ReferenceMeter{rate}.process(input, expected);
        ASSERT_NEAR(expected.back(), -110, 1e-4);

        for (const zandrel::InstructionSet instructionSet : support::availableInstructionSets()) {
            SlidingQEnv meter{instructionSet};
            meter.prepare(rate, -110);
            Signal levels = input;
            // Input and output are the same buffer, so the kernels must also work in place.
            meter.process(levels, levels);
            EXPECT_LT(support::largestDifference(levels, expected), 1e-4)
                << rate << " Hz, " << int(instructionSet);
        }
    }
}

TEST(SlidingQEnv, TheBlockSizeLeavesNoTrace) {
    const Signal input = support::noise(3000, 0.5f);
    Signal whole(input.size()), pieces(input.size());
    SlidingQEnv meter{zandrel::widestInstructionSet()};
    meter.prepare(48000, -110);
    meter.process(input, whole);

    // Preparing again must clear all history, or the second run would start from the end of the
    // first.
    meter.prepare(48000, -110);
    for (std::size_t start = 0, frames = 0; start < input.size(); start += frames) {
        // Blocks of 1, 2, 4, 8, 16, 32, 64, then 57 frames and so on, so that they begin and end
        // at many different offsets. The minimum keeps the last one inside the input.
        frames = std::min(start % 71 + 1, input.size() - start);
        meter.process(std::span{input}.subspan(start, frames), std::span{pieces}.subspan(start, frames));
    }
    EXPECT_EQ(pieces, whole);
}

struct Detection {
    Detection(const Signal& input, float thresholdDb, float hysteresisScale)
        : flags(new bool[input.size()]), levelDb(input.size()), lowerSpread(input.size()) {
        GateDetector detector{zandrel::widestInstructionSet()};
        detector.prepare(8000);
        detector.process(input, input, thresholdDb, hysteresisScale,
                         {{flags.get(), input.size()}, levelDb, lowerSpread});
    }

    // A plain array, because std::vector<bool> packs its bits and cannot be viewed as a span of
    // bool.
    std::unique_ptr<bool[]> flags;
    Signal levelDb, lowerSpread;
};

TEST(GateDetector, ASteadyLevelOpensAtEqualityAndItsSpreadDecays) {
    const Signal silence(2000);
    // The first reading of silence is the detector's own floor, which then serves as a threshold
    // that the level meets exactly.
    const float floorDb = Detection{silence, 0, 1}.levelDb[0];
    const Detection detection{silence, floorDb, 1};
    EXPECT_TRUE(detection.flags[0]);
    // The spread starts at 30 dB and falls to 30 / e = 11.04 dB after one time constant: 1695 /
    // 8000 = 0.212 seconds.
    EXPECT_NEAR(detection.lowerSpread[1695], 30 / std::exp(1), 0.02); // 0.212 seconds in.
    // A threshold one float step above the level must already keep the gate shut.
    EXPECT_FALSE((Detection{silence, std::nextafter(floorDb, 0.0f), 1}.flags[0]));
}

TEST(GateDetector, ASlowFadeClosesBelowTheThresholdByTheScaledHysteresis) {
    // The tone falls by 4 dB a second, and all followers lag it alike: the upper spread is zero.
    Signal fade = support::sine(8 * 8000, 0.5f, 0.125);
    // Divides by 20 to turn decibels into amplitude: after two seconds, at frame 16000, the factor
    // is 10^(-8 / 20) = 0.398.
    for (std::size_t frame = 0; frame < fade.size(); ++frame)
        fade[frame] *= std::pow(10.0f, -4.0f * frame / 8000 / 20);

    for (const float scale : {0.0f, 1.0f, 2.0f}) {
        const Detection detection{fade, -20, scale};
        std::size_t lastOpen = fade.size() - 1;
        while (lastOpen > 0 && !detection.flags[lastOpen])
            --lastOpen;
        // The level ripples with the tone, so the highest of eight readings stands for it. With a
        // scale of 2 the gate should close near -20 - 4.9 = -24.9 dB.
        const float peakDb =
            *std::max_element(&detection.levelDb[lastOpen], &detection.levelDb[lastOpen + 8]);
        EXPECT_NEAR(peakDb, -20 - 2.45 * scale, 0.3) << scale;
    }
}

} // namespace
} // namespace quorvane
