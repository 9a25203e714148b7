/// What the framework needs from the operating system. CMake picks os_win32.cpp or os_posix.cpp.
/// A resource that cannot be created is fatal.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zandrel::os {

/// A recursive lock that spins briefly before it sleeps.
class CriticalSection {
public:
    CriticalSection();
    ~CriticalSection();
    CriticalSection(const CriticalSection&) = delete;
    CriticalSection& operator=(const CriticalSection&) = delete;

    void enter();
    bool tryEnter();
    void leave();

private:
    alignas(void*) std::byte native[40];
};

constexpr int waitForever = -1;

/// A counting semaphore.
class Semaphore {
public:
    Semaphore(int initialCount, int maximumCount);
    ~Semaphore();
    Semaphore(const Semaphore&) = delete;
    Semaphore& operator=(const Semaphore&) = delete;

    /// False when the time ran out.
    bool acquire(int timeoutMs = waitForever);
    void release();

private:
    void* native;
};

/// A thread that runs `routine(argument)`. Destruction waits for it to end.
class Thread {
public:
    using Routine = void (*)(void*);

    /// A `stackSize` of 0 stands for the system's default.
    Thread(Routine routine, void* argument, std::size_t stackSize);
    ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

private:
    void run() const { entry(entryArgument); }

    Routine entry;
    void* entryArgument;
    std::uintptr_t native = 0;
};

/// A function of any signature, to be cast back to its own before it is called.
using Function = void (*)();

/// A shared library, kept loaded for the life of the object. Failing to open one is not fatal.
class SharedLibrary {
public:
    explicit SharedLibrary(const char* name);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool isOpen() const { return native != nullptr; }
    /// The library must be open. Null when it does not export the name.
    Function find(const char* name) const;

private:
    void* native;
};

/// At least 1.
int processorCount();

void writeToDebugger(const char* message);

} // namespace zandrel::os
