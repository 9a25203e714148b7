/// A probe through which rendering can report its timings.
#pragma once

#include <string_view>

namespace zandrel {

/// The reporting calls return the profiler, so that they can be chained.
class IProfiler {
public:
    virtual ~IProfiler() = default;

    /// Files the events that follow under `name`.
    virtual IProfiler& setCategory(std::string_view name) = 0;

    /// Records a moment.
    virtual IProfiler& mark(std::string_view name) = 0;

    /// Opens a stretch of time; stretches nest.
    virtual IProfiler& enter(std::string_view name) = 0;

    /// Closes the innermost stretch.
    virtual IProfiler& leave() = 0;

    /// What has been recorded, as text, or null when nothing has.
    virtual const char* report() = 0;
};

/// Records nothing.
class NullProfiler final : public IProfiler {
public:
    IProfiler& setCategory(std::string_view) override { return *this; }
    IProfiler& mark(std::string_view) override { return *this; }
    IProfiler& enter(std::string_view) override { return *this; }
    IProfiler& leave() override { return *this; }
    const char* report() override { return nullptr; }
};

} // namespace zandrel
