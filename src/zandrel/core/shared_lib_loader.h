/// Binds the functions of a shared library by name at run time. They stay callable for as long as
/// the loader lives. One thread at a time.
#pragma once

#include "zandrel/core/os/os.h"

#include <optional>
#include <string>

namespace zandrel {

class SharedLibLoader {
public:
    virtual ~SharedLibLoader() = default;

    /// At most once with success. False when the library cannot be opened; a function that it lacks is fatal.
    [[nodiscard]] bool load(const char* name);

    /// Empty until a library is loaded.
    std::string_view libraryName() const { return loadedName; }

protected:
    /// For `bindSymbols`.
    os::Function requireFunction(const char* name) const;

private:
    virtual void bindSymbols() = 0;

    std::string loadedName;
    std::optional<os::SharedLibrary> library;
};

} // namespace zandrel
