/*
 * Takes a census of the process by walking its heaps and address space, probing ranges of handle
 * values, using up the free thread-local slots and listing threads. The amounts are absolute, so a
 * leak shows as the difference between two readings. Other threads keep running meanwhile, and
 * what they open or free can shift the result.
 */
#include "rough_host/process_usage.h"

#include <array>
#include <span>
#include <vector>
#include <windows.h>

#include <tlhelp32.h>

namespace rough {
namespace {

long long heapBytes() {
    std::array<HANDLE, 64> heaps{};
    long long bytes = 0;
    for (HANDLE heap : std::span{heaps}.first(GetProcessHeaps(heaps.size(), heaps.data()))) {
        // Keeps other threads from changing the heap between two calls of HeapWalk.
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
            bytes += (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0 ? entry.cbData : 0;
        HeapUnlock(heap);
    }
    return bytes;
}

/// Reserved or committed: heaps, stacks, bitmaps and loaded modules.
long long addressSpaceBytes() {
    long long bytes = 0;
    MEMORY_BASIC_INFORMATION region{};
    // Hops from region to region and ends above the last user address, where VirtualQuery returns
    // 0.
    for (const char* at = nullptr; VirtualQuery(at, &region, sizeof region) != 0; at += region.RegionSize)
        bytes += region.State != MEM_FREE ? region.RegionSize : 0;
    return bytes;
}

// The end is exclusive: from 4 to 0x4000 in steps of 4 makes 4095 tries.
template <typename Handle>
long long countHandles(std::uintptr_t first, std::uintptr_t end, std::uintptr_t stride, auto exists) {
    long long count = 0;
    for (std::uintptr_t value = first; value < end; value += stride)
        count += exists(reinterpret_cast<Handle>(value)) ? 1 : 0;
    return count;
}

bool isKernelHandle(HANDLE handle) {
    DWORD flags = 0;
    return GetHandleInformation(handle, &flags) != 0;
}

/// Each window class takes one.
bool isAtom(std::uintptr_t value) {
    std::array<wchar_t, 256> name{};
    return GlobalGetAtomNameW(value, name.data(), name.size()) != 0;
}

long long threadLocalSlots() {
    constexpr long long allSlots = 1088;
    std::vector<DWORD> spare;
    // Slots that can still be had are free, and the rest are in use: 1000 spare ones mean 88
    // taken. They must go back afterwards, or later calls of TlsAlloc would fail.
    for (DWORD slot = TlsAlloc(); slot != TLS_OUT_OF_INDEXES; slot = TlsAlloc())
        spare.push_back(slot);
    for (const DWORD slot : spare)
        TlsFree(slot);
    return allSlots - std::ssize(spare);
}

long long threads() {
    // This kind of snapshot lists the threads of the whole system, whatever the second argument,
    // hence the test of the owner below.
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    THREADENTRY32 entry{.dwSize = sizeof entry};
    long long count = 0;
    for (BOOL found = Thread32First(snapshot, &entry); found; found = Thread32Next(snapshot, &entry))
        count += entry.th32OwnerProcessID == GetCurrentProcessId() ? 1 : 0;
    CloseHandle(snapshot);
    return count;
}

} // namespace

ProcessUsage measureProcessUsage() {
    // Braced initializers run in order, so the heap is read before this table allocates its own
    // entries.
    return {{"heap bytes", heapBytes()},
            {"address space", addressSpaceBytes()},
            {"kernel handles", countHandles<HANDLE>(4, 0x4000, 4, isKernelHandle)},
            {"drawing objects", countHandles<HGDIOBJ>(1, 0x10000, 1, GetObjectType)},
            {"windows", countHandles<HWND>(0x20, 0x2000, 2, IsWindow)},
            {"atoms", countHandles<std::uintptr_t>(MAXINTATOM, MAXINTATOM + 0x1000, 1, isAtom)},
            {"thread-local slots", threadLocalSlots()},
            {"threads", threads()}};
}

} // namespace rough
