/*
 * Gives the host its plug-in instance, handing createInstance a function that makes the client,
 * not a finished client.
 */
#include "quorvane/plugin/entry_point.h"

#include "quorvane/plugin/quorvane_client.h"
#include "zandrel/flp/instance.h"

zandrel::flp::TFruityPlug* CreatePlugInstance(zandrel::flp::TFruityPlugHost* host,
                                              std::intptr_t hostTag) noexcept {
    return zandrel::flp::createInstance(host, hostTag, zandrel::heapNew<quorvane::QuorvaneClient>);
}
