#include "zandrel/core/os/os.h"

#include "zandrel/core/fatal.h"

#include <new>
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

void writeToDebugger(const char* message) {
    OutputDebugStringA(message);
}

} // namespace zandrel::os
