/*
 * Checks how the pool spreads batches over its workers, when it uses the calling thread, and what
 * it guarantees about waiting, float settings, stack size and allocation. Batches run either
 * through runTasks, which returns when they are done, or through startTasks followed by awaitTasks
 * or destruction. Callbacks refer to locals of the test, so those locals have to outlive the
 * batch.
 */
#include "zandrel/core/thread_pool.h"

#include "support/allocation_counter.h"
#include "zandrel/core/float_environment_guard.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <numeric>
#include <thread>
#include <vector>

namespace zandrel {
namespace {

/// Returns once `absent` threads have called it.
void arriveAndWait(std::atomic<int>& absent) {
    // Whoever arrives last brings the count to 0 and thereby releases the others.
    --absent;
    while (absent > 0)
        std::this_thread::yield();
}

TEST(ThreadPool, HasOneWorkerPerProcessorUpToTheCap) {
    const int processors = static_cast<int>(std::thread::hardware_concurrency());
    EXPECT_EQ(ThreadPool().workerCount(), processors);
    // A count of 0 asks for one worker per processor; the second argument caps either kind of
    // request.
    EXPECT_EQ(ThreadPool(0, 3).workerCount(), std::min(processors, 3));
    EXPECT_EQ(ThreadPool(5, 3).workerCount(), 3);
    EXPECT_EQ(ThreadPool(2, 3).workerCount(), 2);
}

// Nothing here is atomic: the thread sanitizer reports a shared thread index or a batch that returns early.
TEST(ThreadPool, RunsEveryTaskOnceInBatchesOfEverySize) {
    for (const int workers : {1, 3, 7}) {
        ThreadPool pool{workers};
        for (int round = 0; round < 240; ++round) {
            // Runs through 0 to 11, which covers empty batches, single tasks and batches smaller
            // and larger than the pool.
            const int count = round % 12;
            std::vector<int> runsByTask(count);
            std::vector<int> runsByThread(workers);
            pool.runTasks(count, [&](int task, int thread) {
                // Both vectors have exactly the permitted size, so at() throws on a task or thread
                // index out of range.
                ++runsByTask.at(task);
                ++runsByThread.at(thread);
            });
            ASSERT_EQ(runsByTask, std::vector<int>(count, 1));
            ASSERT_EQ(std::reduce(runsByThread.begin(), runsByThread.end()), count);
        }
    }
}

TEST(ThreadPool, RunsOnlyASingleTaskOnTheCaller) {
    ThreadPool pool{3};
    const std::thread::id caller = std::this_thread::get_id();
    pool.runTasks(1, [&](int task, int thread) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        EXPECT_EQ(task, 0);
        EXPECT_EQ(thread, 0);
    });
    pool.runTasks(2, [&](int, int) { EXPECT_NE(std::this_thread::get_id(), caller); });
}

// Every task waits for the others and for the caller, so a worker left asleep hangs the test.
TEST(ThreadPool, StartedTasksRunBesideEachOtherAndTheCaller) {
    ThreadPool pool{3};
    // With nothing started this has to return at once.
    pool.awaitTasks();
    for (int round = 0; round < 60; ++round) {
        const int count = 1 + round % 3;
        // One more than the tasks, for the caller. With a count of 1 the task must still go to a
        // worker: run on the caller, as runTasks does it, it would wait here forever.
        std::atomic<int> absent = count + 1;
        const auto meet = [&](int, int) { arriveAndWait(absent); };
        pool.startTasks(count, meet);
        arriveAndWait(absent);
        // A worker may still be reading absent after the caller has passed the meeting point, so
        // the batch must end before absent goes out of scope.
        pool.awaitTasks();
    }
}

TEST(ThreadPool, AnEmptyBatchLeavesAStartedOneToFinishAndSoDoesDestruction) {
    std::atomic<int> runs = 0;
    const auto slowTask = [&](int, int) {
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
        ++runs;
    };
    {
        ThreadPool pool{2};
        pool.startTasks(10, slowTask);
        // Must neither cancel nor replace the ten tasks under way. The pool's destructor then
        // waits for them, and the counter, declared outside the block, is still there.
        pool.startTasks(0, slowTask);
    }
    EXPECT_EQ(runs, 10);
}

TEST(ThreadPool, WorkersComputeAsAGuardedCallerDoes) {
    ThreadPool pool{2};
    std::array<FloatEnvironment, 2> seen{};
    const FloatEnvironmentGuard guard;
    // Float settings belong to a thread, so they are read inside the tasks; the guard above
    // touches the caller's alone.
    pool.runTasks(2, [&](int task, int) { seen[task] = FloatEnvironment::current(); });
    for (const FloatEnvironment environment : seen)
        EXPECT_EQ(environment, FloatEnvironment::current());
}

TEST(ThreadPool, GivesWorkersTheStackAskedFor) {
    constexpr std::size_t megabyte = 1 << 20;
    ThreadPool pool{2, 0, 24 * megabyte};
    pool.runTasks(2, [](int, int) {
        // Half of the 24 megabytes requested. The elements are volatile, so filling them really
        // touches the stack.
        std::array<volatile char, 12 * megabyte> moreThanAnyDefault{};
        EXPECT_EQ(moreThanAnyDefault.front(), 0);
    });
}

TEST(ThreadPool, HandsOverABatchWithoutAllocating) {
    ThreadPool pool{3};
    std::array<int, 50> squares{};
    // The copied array makes the callable over 200 bytes large, too much for the inline storage
    // usual in type-erased functions. Its elements are 0 and do not alter the squares.
    const auto square = [&squares, tooLargeForASmallBuffer = squares](int task, int) {
        squares[task] = task * task + tooLargeForASmallBuffer[task];
    };

    // Starts counting after the pool and the callable exist, so just the hand-over is measured.
    const support::AllocationCounter allocations;
    pool.runTasks(50, square);
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_EQ(squares.back(), 49 * 49);
}

} // namespace
} // namespace zandrel
