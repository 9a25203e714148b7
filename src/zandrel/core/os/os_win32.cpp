#include "zandrel/core/os/os.h"

#include "zandrel/core/fatal.h"

#include <algorithm>
#include <new>
#include <process.h>
#include <windows.h>

namespace zandrel::os {
namespace {

constexpr DWORD spinCount = 40;

CRITICAL_SECTION* sectionIn(std::byte* storage) {
    return std::launder(reinterpret_cast<CRITICAL_SECTION*>(storage));
}

} // namespace

CriticalSection::CriticalSection() {
    static_assert(sizeof(CRITICAL_SECTION) <= sizeof native);
    InitializeCriticalSectionAndSpinCount(::new (native) CRITICAL_SECTION, spinCount);
}

CriticalSection::~CriticalSection() {
    DeleteCriticalSection(sectionIn(native));
}

void CriticalSection::enter() {
    EnterCriticalSection(sectionIn(native));
}

bool CriticalSection::tryEnter() {
    return TryEnterCriticalSection(sectionIn(native)) != 0;
}

void CriticalSection::leave() {
    LeaveCriticalSection(sectionIn(native));
}

Semaphore::Semaphore(int initialCount, int maximumCount)
    : native{CreateSemaphoreW(nullptr, initialCount, maximumCount, nullptr)} {
    if (native == nullptr)
        fatal("cannot create a semaphore");
}

Semaphore::~Semaphore() {
    CloseHandle(native);
}

bool Semaphore::acquire(int timeoutMs) {
    return WaitForSingleObject(native, timeoutMs == waitForever ? INFINITE : timeoutMs) == WAIT_OBJECT_0;
}

void Semaphore::release() {
    ReleaseSemaphore(native, 1, nullptr);
}

Thread::Thread(Routine routine, void* argument, std::size_t stackSize)
    : entry{routine}, entryArgument{argument} {
    const auto start = [](void* self) -> unsigned {
        static_cast<const Thread*>(self)->run();
        return 0;
    };
    native = _beginthreadex(nullptr, static_cast<unsigned>(stackSize), start, this, 0, nullptr);
    if (native == 0)
        fatal("cannot start a thread");
}

Thread::~Thread() {
    const auto thread = reinterpret_cast<HANDLE>(native);
    if (WaitForSingleObject(thread, INFINITE) != WAIT_OBJECT_0)
        fatal("cannot join a thread");
    CloseHandle(thread);
}

SharedLibrary::SharedLibrary(const char* name) : native{LoadLibraryA(name)} {}

SharedLibrary::~SharedLibrary() {
    if (isOpen())
        FreeLibrary(static_cast<HMODULE>(native));
}

Function SharedLibrary::find(const char* name) const {
    return reinterpret_cast<Function>(GetProcAddress(static_cast<HMODULE>(native), name));
}

int processorCount() {
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    return std::max(1, static_cast<int>(system.dwNumberOfProcessors));
}

void writeToDebugger(const char* message) {
    OutputDebugStringA(message);
}

} // namespace zandrel::os
