/*
 * Checks a ring buffer that keeps one item in every `divider` offered and discards stored items as
 * audio time passes. A drain copies out from the oldest item on and then discards what is due, so
 * reading with no time passed leaves the contents in place. The expected counts include a one
 * percent faster discard: 48000 frames per second over a divider of 16 are 3000 items, or 3030
 * discarded. Items are mostly numbered from 1, which makes the kept ones multiples of the divider.
 */
#include "zandrel/core/timed_queue.h"

#include <gtest/gtest.h>
#include <limits>
#include <numeric>
#include <thread>
#include <vector>

namespace zandrel {
namespace {

using Items = std::vector<int>;

constexpr float rate = 48000;

/// Offers the numbers from `first` on.
void offerRun(TimedQueue<int>& queue, int first, int count, float framesPerSecond = rate) {
    Items run(count);
    std::iota(run.begin(), run.end(), first);
    queue.offer(run, framesPerSecond);
}

// With the default arguments this discards nothing unless time from an earlier call is still owed.
Items drain(TimedQueue<int>& queue, std::size_t room, double seconds = 0, std::size_t keepAtLeast = 0) {
    Items out(room);
    out.resize(queue.drain(out, seconds, keepAtLeast));
    return out;
}

Items contents(TimedQueue<int>& queue) {
    return drain(queue, 4096);
}

TEST(TimedQueue, KeepsEveryNthItemHoweverTheOffersAreCut) {
    for (const int cut : {1, 5, 16, 50}) {
        // The count towards the next kept item has to carry over from offer to offer, since cuts
        // of 1 or 5 are shorter than the divider.
        TimedQueue<int> queue{8, 16};
        for (int first = 1; first <= 50; first += cut)
            offerRun(queue, first, std::min(cut, 51 - first));
        EXPECT_EQ(contents(queue), (Items{16, 32, 48})) << cut;
    }
}

TEST(TimedQueue, OverwritesTheOldestAndStartsAfreshOnSetup) {
    TimedQueue<int> queue{4, 1};
    offerRun(queue, 1, 11);
    EXPECT_EQ(contents(queue), (Items{8, 9, 10, 11}));
    // The same items come out again, which shows that the read before did not consume them.
    EXPECT_EQ(drain(queue, 2), (Items{8, 9}));

    queue.setup(8, 2);
    offerRun(queue, 1, 5);
    EXPECT_EQ(contents(queue), (Items{2, 4}));
}

TEST(TimedQueue, DiscardsAtThePaceOfTheAudioDownToWhatIsToBeKept) {
    const struct {
        int stored;
        std::size_t room;
        double seconds;
        std::size_t keepAtLeast;
        // In 0.1 seconds 303 items are due. Discarding stops at keepAtLeast or at one less than
        // the number copied out, whichever is smaller: 400 items read with room for 180 end at
        // 179, and with room for 181 at 180.
        std::size_t left;
    } cases[]{
        {500, 180, 0.1, 180, 500 - 303},
        {400, 180, 0.1, 180, 179},
        {400, 181, 0.1, 180, 180},
        {3, 10, 1, 5, 2},
        {300, 1, 0.1, 0, 0},
        {300, 10, 0, 0, 300},
    };
    for (const auto& [stored, room, seconds, keepAtLeast, left] : cases) {
        TimedQueue<int> queue{1024, 16};
        offerRun(queue, 1, 16 * stored);
        // The oldest item is still delivered because copying comes before discarding.
        EXPECT_EQ(drain(queue, room, seconds, keepAtLeast).front(), 16);
        EXPECT_EQ(contents(queue).size(), left) << stored << ' ' << room;
    }
}

TEST(TimedQueue, CarriesFractionsOfAnItemAndTimeSpentEmpty) {
    TimedQueue<int> queue{2048, 16};
    // The queue is empty, so this time is owed: the drain of 0 seconds after the offer discards
    // 378 items for it. The remaining 0.75 joins the next 378.75, for 757 in total.
    EXPECT_TRUE(drain(queue, 1, 0.125).empty());
    offerRun(queue, 1, 16 * 2000);
    drain(queue, 1, 0);
    EXPECT_EQ(contents(queue).size(), 2000 - 378); // 378.75 are due.
    drain(queue, 1, 0.125);
    EXPECT_EQ(contents(queue).size(), 2000 - 757);
}

TEST(TimedQueue, RecoversFromAbsurdRatesAndTimes) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    const struct {
        float framesPerSecond;
        double seconds;
        std::size_t left;
    } cases[]{{nan, 1, 100},       {rate, nan, 100},  {infinity, 0, 100}, {-rate, 1, 100},
              {rate, -1e300, 100}, {rate, 1e300, 50}, {infinity, 1, 50},  {3e38f, 3e38, 50}};
    for (const auto& [framesPerSecond, seconds, left] : cases) {
        TimedQueue<int> queue{128, 1};
        offerRun(queue, 0, 100, framesPerSecond);
        EXPECT_EQ(drain(queue, 60, seconds, 50).size(), 60);
        // Offers no items but sets a usable rate. The next 0.01 seconds then discard 10 items, so
        // nothing absurd has been carried over.
        offerRun(queue, 0, 0, 1000);
        drain(queue, 1, 0.01);
        EXPECT_EQ(contents(queue).size(), left - 10) << framesPerSecond << ' ' << seconds;
    }
}

TEST(TimedQueue, KeepsItsRhythmPastFourBillionFrames) {
    constexpr std::size_t divider = 1 << 20;
    constexpr std::size_t framesPerOffer = 1'000'000'007;
    TimedQueue<std::size_t> queue{2, divider};
    std::size_t played = 0;
    // Nine offers bring the total to 9000000063. Their length is no multiple of the divider, so
    // the offers end at changing points between two kept items.
    for (; played < 9'000'000'000; played += framesPerOffer)
        queue.offer(
            framesPerOffer, [&](std::size_t frame) { return played + frame + 1; }, rate);

    std::size_t newest[2]{};
    ASSERT_EQ(queue.drain(newest, 0, 0), 2);
    EXPECT_EQ(newest[1], played / divider * divider);
    EXPECT_EQ(newest[0], newest[1] - divider);
}

TEST(TimedQueue, WhoeverComesSecondGivesUpAndNoTimeIsLost) {
    TimedQueue<int> queue{128, 1};
    offerRun(queue, 0, 99);
    const auto whileLocked = [&](std::size_t) {
        // Runs while the outer offer is in progress. The drain returns nothing but its time still
        // counts; the offer loses its items, yet its rate of 1000 takes effect.
        std::thread{[&] {
            EXPECT_TRUE(drain(queue, 1, 0.01).empty());
            offerRun(queue, -5, 5, 1000);
        }}.join();
        return 99;
    };
    queue.offer(1, whileLocked, rate);

    drain(queue, 1, 0.02);
    const Items left = contents(queue);
    // The 0.01 and 0.02 seconds at 1000 per second, one percent faster, make 30.3, so 30 of the
    // 100 items go.
    EXPECT_EQ(left.size(), 70);
    EXPECT_EQ(left.back(), 99);
}

} // namespace
} // namespace zandrel
