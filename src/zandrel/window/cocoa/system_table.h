/// What the loaders have bound and made: one table for the whole process. It is filled before its
/// first use and only read afterwards, so it has no lock.
#pragma once

#include "zandrel/core/os/os.h"
#include "zandrel/window/cocoa/function_names.h"

#include <cstdint>

namespace zandrel::cocoa {

/// An object or a class of the runtime.
struct Object;

/// How a Core Foundation array or dictionary treats its values. The system reads the layout.
struct ValueCallbacks {
    std::int64_t version;
    const void* (*retain)(const void* allocator, const void* value);
    void (*release)(const void* allocator, const void* value);
    os::Function copyDescription;
    os::Function equal;
};

struct KeyCallbacks {
    ValueCallbacks asValue;
    os::Function hash;
};

struct SystemTable {
    /// The function's loader must have run.
    template <typename Signature = void()>
    Signature* function(FunctionName name) const {
        return reinterpret_cast<Signature*>(functions[name.index]);
    }

    /// In the order of `functionNames`.
    std::array<os::Function, functionNames.size()> functions;

    Object* commonRunLoopModes;
    Object* rgba8Format;
    std::array<int, 4> runtimeConstants;

    ValueCallbacks arrayCallbacks;
    KeyCallbacks dictionaryKeyCallbacks;
    ValueCallbacks dictionaryValueCallbacks;
};

inline constinit SystemTable systemTable{};

} // namespace zandrel::cocoa
