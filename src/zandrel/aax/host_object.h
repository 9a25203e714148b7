/// The host's objects as they lie in memory: a pointer to a table of methods, each of which takes
/// the object as its first argument.
#pragma once

#include <cstdint>
#include <type_traits>

namespace zandrel::aax {

struct HostObject {
    using Method = void (*)();

    /// Nothing describes a method's signature but the types of this call.
    template <typename Answer, typename... Arguments>
    Answer call(int position, Arguments... arguments) {
        static_assert((std::is_trivially_copyable_v<Arguments> && ...));
        return reinterpret_cast<Answer (*)(HostObject*, Arguments...)>(methods[position])(this, arguments...);
    }

    const Method* methods;
};

/// A text that the host owns and lends for one call.
struct HostText : HostObject {
    const char* characters() { return call<const char*>(0); }
    /// The host keeps a copy.
    void assign(const char* text) { call<void>(1, text); }
};

/// In pixels.
struct HostSize {
    float height;
    float width;
};

} // namespace zandrel::aax
