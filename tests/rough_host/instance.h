#pragma once

#include "rough_host/host_window.h"
#include "support/product.h"

namespace rough {

/// One plug-in and what the host keeps for it. The plug-in goes first, whatever it is doing, and the
/// last one takes the DLL along while the host's window is still there.
struct Instance {
    support::FakeHost host;
    /// The audio thread holds it through every call, and the host's callbacks wait for it.
    std::mutex mixerLock;
    HostWindow window{plug};
    support::Product product;
    support::Plug plug{product.entryPoint(), host};
};

} // namespace rough
