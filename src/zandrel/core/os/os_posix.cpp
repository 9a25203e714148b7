/*
 * Implements the system layer with pthreads, POSIX semaphores and `dlopen`. The mutex lives in its
 * object's own bytes, the semaphore on the heap, and thread and library handles in a plain field.
 * Failing to make a semaphore or a thread ends the process, whereas a library that does not open
 * leaves a null handle.
 */
#include "zandrel/core/os/os.h"

#include "zandrel/core/memory.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <dlfcn.h>
#include <new>
#include <pthread.h>
#include <semaphore.h>
#include <unistd.h>

namespace zandrel::os {
namespace {

pthread_mutex_t* mutexIn(std::byte* storage) {
    // The mutex was made by placement new in a byte array, and a pointer to the bytes needs
    // `launder` to count as one to the mutex.
    return std::launder(reinterpret_cast<pthread_mutex_t*>(storage));
}

// `sem_timedwait` wants a point in time on the realtime clock, not a duration.
timespec deadlineAfter(int milliseconds) {
    constexpr long nanosecondsPerSecond = 1'000'000'000;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // For 1500 ms after 10.7 s the sum is 2,200,000,000 ns, which splits into 2 s and 200,000,000
    // ns: a deadline of 12.2 s.
    const long nanoseconds = now.tv_nsec + milliseconds * 1'000'000L;
    return {now.tv_sec + nanoseconds / nanosecondsPerSecond, nanoseconds % nanosecondsPerSecond};
}

} // namespace

CriticalSection::CriticalSection() {
    static_assert(sizeof(pthread_mutex_t) <= sizeof native);
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    // A thread that already holds the lock can enter again; it must leave as many times as it
    // entered.
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(::new (native) pthread_mutex_t, &attributes);
    pthread_mutexattr_destroy(&attributes);
}

CriticalSection::~CriticalSection() {
    pthread_mutex_destroy(mutexIn(native));
}

void CriticalSection::enter() {
    pthread_mutex_lock(mutexIn(native));
}

bool CriticalSection::tryEnter() {
    return pthread_mutex_trylock(mutexIn(native)) == 0;
}

void CriticalSection::leave() {
    pthread_mutex_unlock(mutexIn(native));
}

Semaphore::Semaphore(int initialCount, int /*maximumCount*/) : native{heapNew<sem_t>().release()} {
    if (sem_init(static_cast<sem_t*>(native), 0, initialCount) != 0)
        fatal("cannot create a semaphore");
}

Semaphore::~Semaphore() {
    // Frees the memory at the end of the scope, after `sem_destroy` has run.
    const Owned<sem_t> semaphore{static_cast<sem_t*>(native)};
    sem_destroy(semaphore.get());
}

bool Semaphore::acquire(int timeoutMs) {
    auto* semaphore = static_cast<sem_t*>(native);
    // Computed once, before the loop, so a wait that a signal interrupts goes on to the same
    // deadline instead of starting its time afresh.
    const timespec deadline = timeoutMs == waitForever ? timespec{} : deadlineAfter(timeoutMs);
    while ((timeoutMs == waitForever ? sem_wait(semaphore) : sem_timedwait(semaphore, &deadline)) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

void Semaphore::release() {
    sem_post(static_cast<sem_t*>(native));
}

Thread::Thread(Routine routine, void* argument, std::size_t stackSize)
    : entry{routine}, entryArgument{argument} {
    const auto start = [](void* self) -> void* {
        static_cast<const Thread*>(self)->run();
        return nullptr;
    };
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    if (stackSize != 0)
        pthread_attr_setstacksize(&attributes, stackSize);
    pthread_t thread{};
    // The new thread may run before `native` is set, so `run` reads only the two entry fields,
    // which are already initialized. It gets this object's address, so the object has to stay
    // where it is.
    if (pthread_create(&thread, &attributes, start, this) != 0)
        fatal("cannot start a thread");
    pthread_attr_destroy(&attributes);
    native = std::bit_cast<std::uintptr_t>(thread);
}

Thread::~Thread() {
    if (pthread_join(std::bit_cast<pthread_t>(native), nullptr) != 0)
        fatal("cannot join a thread");
}

// `RTLD_NOW` resolves the library's undefined symbols here, so a missing one fails the opening
// rather than a later call.
SharedLibrary::SharedLibrary(const char* name) : native{dlopen(name, RTLD_NOW)} {}

SharedLibrary::~SharedLibrary() {
    if (isOpen())
        dlclose(native);
}

Function SharedLibrary::find(const char* name) const {
    return reinterpret_cast<Function>(dlsym(native, name));
}

int processorCount() {
    // `sysconf` returns -1 when it cannot tell, which becomes 1.
    return std::max(1, static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)));
}

void writeToDebugger(const char* message) {
    std::fputs(message, stderr);
}

} // namespace zandrel::os
