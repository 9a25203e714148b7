/// The framework's lock: recursive, and meant to be held through `std::lock_guard`.
#pragma once

#include "zandrel/core/os/os.h"

#include <mutex>

namespace zandrel {

/// Ready as soon as it is constructed, which is always before a second thread can see its owner.
class LazyLock {
public:
    void lock() { section.enter(); }
    void unlock() { section.leave(); }

    /// Never waits. On success, adopt the lock with `std::lock_guard{lock, std::adopt_lock}`.
    [[nodiscard]] bool tryLock() { return section.tryEnter(); }

private:
    os::CriticalSection section;
};

} // namespace zandrel
