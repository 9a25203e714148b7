/// A condition variable built from two semaphores.
///
/// A signal opens a round: it picks waiters, closes the gate to newcomers and wakes the first. Each
/// woken waiter passes the wake-up on and the last one opens the gate again, so a newcomer can
/// never take a wake-up that was meant for an earlier waiter.
#pragma once

#include "zandrel/core/lazy_lock.h"
#include "zandrel/core/os/os.h"

#include <atomic>
#include <climits>

namespace zandrel {

class SemaphoreCondition {
public:
    /// Releases `held` (locked exactly once by the caller), sleeps, and locks it again.
    /// False when the time ran out; `os::waitForever` never does.
    bool wait(int timeoutMs, LazyLock& held);

    /// Wakes one waiter, or all of them. With no waiter it does nothing.
    void signal(bool all);

private:
    /// What a waiter that has stopped sleeping owes the others.
    enum class Duty { none, passWakeUpOn, endRound };

    Duty stopWaiting(bool timedOut);
    void forgetGoneWaiters();
    void pickWaiters(bool all);

    os::Semaphore gate{1, 1};
    os::Semaphore queue{0, INT_MAX};
    LazyLock counterLock;
    /// Newcomers count themselves in while holding only the gate.
    std::atomic<int> waitersBlocked = 0;
    /// Left without being picked, but still counted as blocked.
    int waitersGone = 0;
    int waitersToUnblock = 0;
};

} // namespace zandrel
