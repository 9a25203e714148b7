/*
 * Checks a recursive lock and a condition that sleeps on it. The fixture counts sleeping threads
 * under the same lock the condition releases while it waits, which lets a test hold back its
 * signal until the sleepers it needs are there. Signals sent without a waiter must leave nothing
 * behind.
 */
#include "zandrel/core/semaphore_condition.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace zandrel {
namespace {

using namespace std::chrono_literals;

TEST(LazyLock, IsRecursiveAndTryLockNeverWaits) {
    LazyLock lock;
    const auto freeForAnotherThread = [&] {
        bool taken = false;
        // A thread of its own is needed because the owner could take a recursive lock again.
        // Joining it makes the result ready to read.
        std::thread{[&] {
            taken = lock.tryLock();
            if (taken)
                lock.unlock();
        }}.join();
        return taken;
    };
    {
        const std::lock_guard outer{lock};
        const std::lock_guard inner{lock};
        EXPECT_FALSE(freeForAnotherThread());
    }
    EXPECT_TRUE(freeForAnotherThread());
}

struct Condition : testing::Test {
    LazyLock lock;
    SemaphoreCondition condition;
    int asleep = 0;

    bool sleepOnce(int timeoutMs) {
        const std::lock_guard guard{lock};
        // Raised under the lock, so others cannot see the new count until wait lets go of the
        // lock.
        ++asleep;
        const bool woken = condition.wait(timeoutMs, lock);
        --asleep;
        return woken;
    }

    int sleepers() {
        const std::lock_guard guard{lock};
        return asleep;
    }

    void awaitSleepers(int count) {
        while (sleepers() != count)
            std::this_thread::yield();
    }
};

TEST_F(Condition, ASignalWithoutAWaiterIsForgotten) {
    condition.signal(true);
    EXPECT_FALSE(sleepOnce(0));
    condition.signal(false);
    EXPECT_FALSE(sleepOnce(5));
}

TEST_F(Condition, WakesExactlyOneOrAll) {
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&] { EXPECT_TRUE(sleepOnce(os::waitForever)); });
    awaitSleepers(4);
    condition.signal(false);
    awaitSleepers(3);
    // Gives a second thread, woken by mistake, time to show itself in the count.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(sleepers(), 3);
    condition.signal(true);
    awaitSleepers(0);
    EXPECT_FALSE(sleepOnce(0));
}

TEST_F(Condition, TimeOutsThatRaceWithSignalsLeaveItInWorkingOrder) {
    std::atomic<int> running = 3;
    std::vector<std::jthread> threads;
    for (int i = 0; i < 3; ++i) {
        threads.emplace_back([&] {
            for (int round = 0; round < 1000; ++round)
                sleepOnce(0);
            --running;
        });
    }
    // Alternates between waking one and waking all until the three threads have finished their
    // zero-length waits.
    for (bool all = false; running != 0; all = !all)
        condition.signal(all);

    EXPECT_FALSE(sleepOnce(0)) << "a wake-up was left over";
    threads.emplace_back([&] { EXPECT_TRUE(sleepOnce(os::waitForever)); });
    awaitSleepers(1);
    condition.signal(false);
    // Joins the sleeper, so its expectation is checked before the test ends.
    threads.clear();
}

} // namespace
} // namespace zandrel
