/*
 * Checks the layout of the frequency bands, the filter bank built on it and the equal-loudness
 * contour. The layout and the contour are held against fixed numbers. The bank runs block by block
 * beside a reference, once for each available instruction set, with a bound on the summed error. A
 * single impulse then shows that bands whose windows differ in length still answer at the same
 * moment.
 */
#include "halvorn/dsp/equal_loudness.h"
#include "halvorn/dsp/sliding_q.h"
#include "support/reference_meter.h"
#include "support/signals.h"

#include <gtest/gtest.h>

#include <cmath>

namespace halvorn {
namespace {

// The numbers are the alignment in milliseconds and the lowest and highest frequency in hertz. At
// 44100 Hz the limit of 25000 lies above half the rate, so the bands end with one at 22050 Hz; at
// 96000 Hz it lies below 48000 and there is no such band.
constexpr BandSettings oneErb{WindowKind::hann, BandSpacing::erb1_0, 18, 5, 25000};

TEST(BandLayout, SpacesTheBandsOnTheErbScale) {
    const BandLayout layout = layoutBands(44100, oneErb);
    ASSERT_EQ(layout.bands.size(), 44u);
    EXPECT_TRUE(layout.hasNyquistBand);

    const std::tuple<std::size_t, float, std::size_t> expected[] = {
        {0, 12.7f, 898}, {1, 26.1f, 851}, {2, 55.1f, 764}, {42, 21066.3f, 10}, {43, 22050, 10}};
    for (const auto& [index, centreHz, windowFrames] : expected) {
        const Band& band = layout.bands[index];
        EXPECT_NEAR(band.centreHz, centreHz, 0.05);
        EXPECT_EQ(band.windowFrames, windowFrames);
        // The 18 ms alignment is 793.8 frames at 44100 Hz, rounded to 794. Each band waits until
        // the middle of its window falls there: band 0 waits 794 - 449 = 345 frames, band 43 waits
        // 789.
        EXPECT_EQ(band.delayFrames, 794 - windowFrames / 2);
        EXPECT_FLOAT_EQ(band.periodSeconds * band.centreHz, 1);
        EXPECT_NEAR(440 * std::exp2((band.noteNumber - 69) / 12) / band.centreHz, 1, 1e-5);
    }

    const BandLayout high = layoutBands(96000, oneErb);
    EXPECT_EQ(high.bands.size(), 44u);
    EXPECT_FALSE(high.hasNyquistBand);
}

void expectSameBands(const SlidingQ& bank, const support::ReferenceBank& reference) {
    // Has to be an ASSERT, since the loop below indexes the bank by the size of the reference.
    ASSERT_EQ(bank.bands().size(), reference.bands.size());
    EXPECT_EQ(bank.hasNyquistBand(), reference.hasNyquistBand);
    for (std::size_t index = 0; index < reference.bands.size(); ++index)
        EXPECT_LT(std::abs(bank.bands()[index].gain - reference.bands[index].gain), 1e-7) << "band " << index;
}

TEST(SlidingQ, EveryKernelMatchesTheScalarBank) {
    // The short alignments leave the low bands undelayed, so they start from a comb that is not zero.
    // The widest spacing gives the Nyquist band resonators that turn by exactly a right angle.
    const std::pair<float, BandSettings> cases[] = {
        {44100, oneErb},
        {192000, {WindowKind::hann, BandSpacing::erb0_68, 2, 5, 96000}},
        {48000, {WindowKind::hamming, BandSpacing::erb0_81, 0, 5, 25000}},
        {22050, {WindowKind::hann, BandSpacing::erb1_3, 5, 100, 9000}},
        {32000, {WindowKind::hamming, BandSpacing::erb1_9, 18, 5, 25000}},
        {44100, {WindowKind::hann, BandSpacing::erb2_5, 18, 5, 25000}},
        {44100, {WindowKind::hann, BandSpacing::erb1_0, 18, 1000, 1001}},
    };
    for (const zandrel::InstructionSet instructionSet : support::availableInstructionSets()) {
        // One bank serves all the cases, so each prepare must also clear what the case before left
        // behind; the reference starts afresh every time.
        SlidingQ bank{instructionSet};
        for (const auto& [rate, settings] : cases) {
            SCOPED_TRACE(testing::Message() << rate << " Hz, spacing " << int(settings.spacing));
            bank.prepare(rate, 100, settings);
            support::ReferenceBank reference{rate,
                                             int(settings.windowKind),
                                             int(settings.spacing),
                                             settings.alignMs,
                                             settings.minHz,
                                             settings.maxHz};
            // A failed ASSERT leaves only the helper, so this wrapper is what ends the test before
            // the outputs of unequal banks are indexed.
            ASSERT_NO_FATAL_FAILURE(expectSameBands(bank, reference));

            double squaredError = 0;
            for (std::size_t done = 0, frames = 1; done < bank.latency() + 500; done += frames) {
                // Yields 37, 56, 52 and so on. As 101 is prime, the length is never 0, and it
                // stays within the 100 frames given to prepare.
                frames = frames * 37 % 101;
                const support::Signal input = support::noise(frames, 1, done);
                bank.process(std::vector<double>(input.begin(), input.end()));
                reference.process(input);
                for (std::size_t band = 0; band < reference.bands.size(); ++band)
                    squaredError +=
                        std::norm(bank.output(band, frames - 1) - reference.bands[band].outputs.back());
            }
            EXPECT_LT(std::sqrt(squaredError), 1e-11);
        }
    }
}

TEST(SlidingQ, AnImpulsePeaksInEveryBandAtOnceAndThenLeaves) {
    SlidingQ bank{zandrel::widestInstructionSet()};
    std::vector<double> input(1300);
    input[0] = 1;
    bank.prepare(44100, input.size(), oneErb);
    bank.process(input);

    // The latency is the time by which the longest window has passed: 794 + 449 = 1243 frames. The
    // 1300 frames of input are enough to look at that frame.
    ASSERT_EQ(bank.latency(), 794u + 898 / 2);
    for (std::size_t band = 0; band < bank.bands().size(); ++band) {
        std::size_t peak = 0;
        for (std::size_t frame = 0; frame < input.size(); ++frame)
            if (std::norm(bank.output(band, frame)) > std::norm(bank.output(band, peak)))
                peak = frame;
        EXPECT_NEAR(peak, 794, 1) << "band " << band;
        EXPECT_LT(std::abs(bank.output(band, bank.latency())), 1e-13) << "band " << band;
    }
}

TEST(EqualLoudness, GivesThePublishedFortyPhonContour) {
    constexpr double published[] = {99.9, 93.9, 88.2, 82.6, 77.8, 73.1, 68.5, 64.4, 60.6, 56.7,
                                    53.4, 50.4, 47.6, 45.0, 43.1, 41.3, 40.1, 40.0, 41.8, 42.5,
                                    39.2, 36.5, 35.6, 36.6, 40.0, 45.8, 51.8, 54.3, 51.5, 51.5};
    for (std::size_t index = 0; index < std::size(published); ++index)
        EXPECT_NEAR(equalLoudnessSpl(40, index), published[index], 0.06) << index;

    // Below the first and above the last entry the end values hold. 5650 Hz lies midway between
    // 5000 and 6300 Hz, entries 24 and 25, so their levels are averaged: 42.9.
    EXPECT_NEAR(equalLoudnessSplAt(40, 5), 99.9, 0.06);
    EXPECT_NEAR(equalLoudnessSplAt(40, 5650), (40.0 + 45.8) / 2, 0.06);
    EXPECT_NEAR(equalLoudnessSplAt(40, 24000), 51.5, 0.06);
}

} // namespace
} // namespace halvorn
