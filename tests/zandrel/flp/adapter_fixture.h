#pragma once

#include "support/fl_host.h"
#include "support/probe_client.h"
#include "zandrel/flp/instance.h"

#include <gtest/gtest.h>

namespace zandrel::flp {

using support::FakeHost;
using support::Methods;
using Requests = std::vector<FakeHost::Request>;

/// The adapter around a probe client.
struct Adapter : testing::Test {
    void SetUp() override { create(); }

    /// Replaces the instance with one made from `description`.
    void create() {
        plug.reset();
        host.takeRequests();
        plug.emplace(createInstance(&host, FakeHost::tag, [&] {
            auto made = heapNew<support::ProbeClient>(description);
            made->editorFactory = [&] { return heapNew<support::ProbeEditor>(editorLog); };
            client = made.get();
            return made;
        }));
    }

    /// By number, as the host knows it.
    std::intptr_t request(std::intptr_t code, std::intptr_t index, std::intptr_t value) {
        return plug->dispatch(static_cast<PlugRequest>(code), index, value);
    }

    support::ProbeDescription description;
    FakeHost host;
    std::string editorLog;
    support::ProbeClient* client = nullptr;
    std::optional<support::Plug> plug;
};

} // namespace zandrel::flp
