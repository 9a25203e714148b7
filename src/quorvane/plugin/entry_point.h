#pragma once

#include "zandrel/flp/types.h"

/// The one function that the DLL exports, and the first of our code to run.
extern "C" zandrel::flp::TFruityPlug* CreatePlugInstance(zandrel::flp::TFruityPlugHost* host,
                                                         std::intptr_t hostTag) noexcept;
