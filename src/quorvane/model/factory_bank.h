#pragma once

#include "zandrel/core/binary.h"

namespace quorvane {

/// The factory presets as an FXB bank: constant data, put together by the compiler.
zandrel::ByteView factoryBank();

} // namespace quorvane
