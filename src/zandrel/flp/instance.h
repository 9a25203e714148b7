/// The boundary between FL Studio and the adapter: creation, and the table that the host calls.
#pragma once

#include "zandrel/client/client.h"
#include "zandrel/flp/types.h"

#include <functional>

namespace zandrel::flp {

/// The host ends the result through its `destroy` method. Null when there is no host, or when the
/// client has no stereo layout.
TFruityPlug* createInstance(TFruityPlugHost* host, std::intptr_t hostTag,
                            const std::function<Owned<Client>()>& makeClient) noexcept;

} // namespace zandrel::flp
