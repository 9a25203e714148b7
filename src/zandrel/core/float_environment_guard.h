/// Gives a scope a known floating-point environment, whatever the host has set: exceptions masked,
/// round to nearest, and denormals flushed to zero. It touches only the calling thread's registers.
#pragma once

#include <cstdint>

namespace zandrel {

/// The two control words of the calling thread.
struct FloatEnvironment {
    std::uint32_t sseControl;
    std::uint16_t x87Control;

    static FloatEnvironment current();
    void load() const;

    bool operator==(const FloatEnvironment&) const = default;
};

class FloatEnvironmentGuard {
public:
    FloatEnvironmentGuard() { FloatEnvironment{.sseControl = 0x9FFF, .x87Control = 0x037F}.load(); }
    ~FloatEnvironmentGuard() { saved.load(); }
    FloatEnvironmentGuard(const FloatEnvironmentGuard&) = delete;
    FloatEnvironmentGuard& operator=(const FloatEnvironmentGuard&) = delete;

private:
    FloatEnvironment saved = FloatEnvironment::current();
};

} // namespace zandrel
