#include "zandrel/core/semaphore_condition.h"

#include <algorithm>
#include <utility>

namespace zandrel {
namespace {

/// Time-outs with no signal between them would otherwise overflow the counters.
constexpr int mostGoneWaiters = INT_MAX / 2;

} // namespace

bool SemaphoreCondition::wait(int timeoutMs, LazyLock& held) {
    gate.acquire();
    ++waitersBlocked;
    gate.release();

    held.unlock();
    const bool timedOut = !queue.acquire(timeoutMs);
    const Duty duty = stopWaiting(timedOut);
    if (duty == Duty::passWakeUpOn)
        queue.release();
    if (duty == Duty::endRound) {
        if (timedOut)
            queue.acquire(); // The round's wake-up has nobody left to wake.
        gate.release();
    }
    held.lock();
    return !timedOut;
}

void SemaphoreCondition::signal(bool all) {
    const std::lock_guard guard{counterLock};
    if (waitersToUnblock != 0) {
        pickWaiters(all);
    } else if (waitersBlocked > waitersGone) {
        gate.acquire();
        forgetGoneWaiters();
        pickWaiters(all);
        queue.release();
    }
}

SemaphoreCondition::Duty SemaphoreCondition::stopWaiting(bool timedOut) {
    const std::lock_guard guard{counterLock};
    if (waitersToUnblock == 0) {
        if (++waitersGone == mostGoneWaiters) {
            gate.acquire();
            forgetGoneWaiters();
            gate.release();
        }
        return Duty::none;
    }
    // Waiters are interchangeable: one that timed out counts as unpicked while any such is left.
    if (timedOut && waitersBlocked != 0) {
        --waitersBlocked;
        return Duty::none;
    }
    if (--waitersToUnblock == 0)
        return Duty::endRound;
    return timedOut ? Duty::none : Duty::passWakeUpOn;
}

void SemaphoreCondition::forgetGoneWaiters() {
    waitersBlocked -= std::exchange(waitersGone, 0);
}

void SemaphoreCondition::pickWaiters(bool all) {
    const int picked = all ? waitersBlocked.load() : std::min(waitersBlocked.load(), 1);
    waitersBlocked -= picked;
    waitersToUnblock += picked;
}

} // namespace zandrel
