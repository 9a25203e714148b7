#include "zandrel/core/thread_pool.h"

#include "zandrel/core/float_environment_guard.h"

#include <algorithm>

namespace zandrel {

ThreadPool::ThreadPool(int threadCount, int maxThreads, std::size_t stackSize) {
    const int wanted = threadCount > 0 ? threadCount : os::processorCount();
    const int count = maxThreads > 0 ? std::min(wanted, maxThreads) : wanted;
    const auto work = [](void* pool) { static_cast<ThreadPool*>(pool)->workerLoop(); };
    for (int i = 0; i < count; ++i)
        workers.push_back(heapNew<os::Thread>(work, this, stackSize));
}

ThreadPool::~ThreadPool() {
    {
        const std::lock_guard guard{lock};
        stopping = true;
    }
    workArrived.signal(true);
}

void ThreadPool::start(const Batch& next) {
    if (next.count == 0)
        return;
    {
        const std::lock_guard guard{lock};
        batch = next;
    }
    if (next.count >= workerCount()) {
        workArrived.signal(true);
    } else {
        for (int i = 0; i < next.count; ++i)
            workArrived.signal(false);
    }
}

void ThreadPool::awaitTasks() {
    const std::lock_guard guard{lock};
    while (batch.finished < batch.count)
        batchFinished.wait(os::waitForever, lock);
}

void ThreadPool::workerLoop() {
    const FloatEnvironmentGuard floatEnvironment;
    std::unique_lock guard{lock};
    const int threadIndex = nextThreadIndex++;
    while (true) {
        while (batch.taken < batch.count) {
            const Batch claimed = batch;
            ++batch.taken;
            guard.unlock();
            claimed.call(claimed.task, claimed.taken, threadIndex);
            guard.lock();
            if (++batch.finished == batch.count)
                batchFinished.signal(false);
        }
        if (stopping)
            return;
        workArrived.wait(os::waitForever, lock);
    }
}

} // namespace zandrel
