/// A fixed set of worker threads that runs batches of numbered tasks.
///
/// A task is anything callable as `task(taskIndex, threadIndex)`. No two running tasks share a
/// thread index, so it can pick per-thread scratch memory. One thread drives the pool, one batch at
/// a time, and a task must not touch it. Only the constructor allocates.
///
/// The workers run under a `FloatEnvironmentGuard`, as the editor's thread does while it handles a
/// message, so a task gives the same result on either.
#pragma once

#include "zandrel/core/lazy_lock.h"
#include "zandrel/core/memory.h"
#include "zandrel/core/os/os.h"
#include "zandrel/core/semaphore_condition.h"

#include <cstddef>
#include <vector>

namespace zandrel {

class ThreadPool {
public:
    /// Starts `threadCount` workers (0: one per processor) but no more than `maxThreads` (0: no
    /// limit), each with `stackSize` bytes of stack (0: the system's default).
    explicit ThreadPool(int threadCount = 0, int maxThreads = 0, std::size_t stackSize = 0);

    /// Lets a started batch finish, then joins the workers.
    ~ThreadPool();

    /// Runs tasks 0 to `count` - 1 and returns when all have finished. A single task runs on the
    /// calling thread, with thread index 0.
    template <typename Task>
    void runTasks(int count, const Task& task) {
        if (count == 1) {
            task(0, 0);
            return;
        }
        startTasks(count, task);
        awaitTasks();
    }

    /// Hands a batch to the workers and returns at once. `task` is borrowed until it is awaited.
    template <typename Task>
    void startTasks(int count, const Task& task) {
        start({.task = &task,
               .call = [](const void* erased, int taskIndex,
                          int threadIndex) { (*static_cast<const Task*>(erased))(taskIndex, threadIndex); },
               .count = count});
    }

    /// A temporary would be gone before the workers call it.
    template <typename Task>
    void startTasks(int count, const Task&& task) = delete;

    /// Waits for the started batch, if there is one.
    void awaitTasks();

    int workerCount() const { return static_cast<int>(workers.size()); }

private:
    struct Batch {
        const void* task = nullptr;
        void (*call)(const void* task, int taskIndex, int threadIndex) = nullptr;
        int count = 0;
        int taken = 0;
        int finished = 0;
    };

    void start(const Batch& next);
    void workerLoop();

    SemaphoreCondition workArrived;
    SemaphoreCondition batchFinished;

    LazyLock lock; ///< Guards the three values below.
    Batch batch;
    int nextThreadIndex = 0;
    bool stopping = false;

    std::vector<Owned<os::Thread>> workers; ///< Last, so that they are joined before anything else goes.
};

} // namespace zandrel
