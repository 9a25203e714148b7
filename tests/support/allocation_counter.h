/// Counts heap allocations made by the test program's own code, on any thread. The linker routes
/// malloc, calloc, realloc and operator new through it, so it cannot see inside a loaded DLL.
#pragma once

#include <cstddef>

namespace support {

class AllocationCounter {
public:
    AllocationCounter();

    /// Allocations since construction, and the bytes they asked for.
    std::size_t count() const;
    std::size_t bytes() const;

private:
    std::size_t countBefore;
    std::size_t bytesBefore;
};

} // namespace support
