#include "support/allocation_counter.h"

#include <atomic>

namespace {

std::atomic<std::size_t> totalCount;
std::atomic<std::size_t> totalBytes;

// Relaxed, so that counting does not order threads and hide a race from the sanitizer.
void record(std::size_t size) {
    totalCount.fetch_add(1, std::memory_order_relaxed);
    totalBytes.fetch_add(size, std::memory_order_relaxed);
}

} // namespace

extern "C" {

void* __real_malloc(std::size_t);
void* __real_calloc(std::size_t, std::size_t);
void* __real_realloc(void*, std::size_t);

void* __wrap_malloc(std::size_t size) {
    record(size);
    return __real_malloc(size);
}

void* __wrap_calloc(std::size_t count, std::size_t size) {
    record(count * size);
    return __real_calloc(count, size);
}

void* __wrap_realloc(void* block, std::size_t size) {
    record(size);
    return __real_realloc(block, size);
}

// On Windows the C++ library is linked statically, so operator new already ends in the malloc above.
#ifndef _WIN32
void* __real__Znwm(std::size_t);
void* __real__Znam(std::size_t);

void* __wrap__Znwm(std::size_t size) {
    record(size);
    return __real__Znwm(size);
}

void* __wrap__Znam(std::size_t size) {
    record(size);
    return __real__Znam(size);
}
#endif
}

namespace support {

AllocationCounter::AllocationCounter() : countBefore{totalCount}, bytesBefore{totalBytes} {}

std::size_t AllocationCounter::count() const {
    return totalCount - countBefore;
}

std::size_t AllocationCounter::bytes() const {
    return totalBytes - bytesBefore;
}

} // namespace support
