/// One counted reference to an interface that came from the host, or none. Move-only.
#pragma once

#include "zandrel/aax/host_object.h"
#include "zandrel/aax/interface_ids.h"
#include "zandrel/aax/result.h"

#include <memory>

namespace zandrel::aax {

class HostReference {
public:
    HostReference() = default;

    /// Asks `object` for one of its interfaces. Like the two below, it gives an empty reference for a null
    /// object and when the host declines.
    HostReference(HostObject* object, const InterfaceId& id);
    /// One more reference to `object` itself.
    static HostReference share(HostObject* object);
    /// A new object from the factory of `host`.
    static HostReference create(HostObject* host, const InterfaceId& id);

    explicit operator bool() const { return held != nullptr; }
    HostObject* get() const { return held.get(); }

    /// Calls the method at `position` in the interface's table; without one, answers `whenAbsent`.
    template <typename Answer>
    Answer forward(int position, Answer whenAbsent, auto... arguments) const {
        return held != nullptr ? held->call<Answer>(position, arguments...) : whenAbsent;
    }

private:
    struct Releaser {
        void operator()(HostObject* object) const;
    };

    explicit HostReference(HostObject* counted) : held{counted} {}

    std::unique_ptr<HostObject, Releaser> held;
};

} // namespace zandrel::aax
