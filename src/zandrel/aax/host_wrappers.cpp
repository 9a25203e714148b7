/*
 * Collects the host's interfaces when a wrapper is made. Each constructor asks the same host
 * object for every version separately, and stores each answer in a member of its own. No version
 * is asked through another, so a wrapper can hold some of its interfaces and lack the rest. The
 * wrappers do not keep the host pointer itself, only the references that they obtained.
 */
#include "zandrel/aax/host_wrappers.h"

namespace zandrel::aax {

AAX_VViewContainer::AAX_VViewContainer(HostObject* host)
    : first{HostReference::query(host, ids::viewContainer1)}, second{HostReference::query(
                                                                  host, ids::viewContainer2)} {}

AAX_VAutomationDelegate::AAX_VAutomationDelegate(HostObject* host)
    : automation{HostReference::query(host, ids::automation)} {}

AAX_VTransport::AAX_VTransport(HostObject* host)
    : first{HostReference::query(host, ids::transport1)}, second{
                                                              HostReference::query(host, ids::transport2)} {}

AAX_VHostServices::AAX_VHostServices(HostObject* host)
    : first{HostReference::query(host, ids::hostServices1)}, second{HostReference::query(
                                                                 host, ids::hostServices2)} {}

AAX_VController::AAX_VController(HostObject* host)
    : first{HostReference::query(host, ids::controller1)}, second{HostReference::query(host,
                                                                                       ids::controller2)},
      third{HostReference::query(host, ids::controller3)}, factory{HostReference::query(host,
                                                                                        ids::objectFactory)} {
}

} // namespace zandrel::aax
