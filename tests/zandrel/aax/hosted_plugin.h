/// A client inside an `AAXClient`, with its GUI object, as a host holds them: by their tables alone.
#pragma once

#include "zandrel/aax/aax_client.h"
#include "zandrel/aax/aax_effect_gui.h"
#include "zandrel/aax/fake_host.h"

#include <gtest/gtest.h>

namespace zandrel::aax {

struct HostedPlugin {
    /// Initialises both objects.
    HostedPlugin(FakeHost& host, Owned<Client> made)
        : client{*made}, adapter{*heapNew<AAXClient>(std::move(made)).release()} {
        adapter.queryInterface(&ids::effectParameters3, &parameters);
        heapNew<AAXEffectGUI>().release()->queryInterface(&ids::effectGui, &gui);
        host.effectParameters = parameters;
        EXPECT_EQ(call(3, host.root()), 0);
        EXPECT_EQ(callAt(gui, 3, host.root()), 0);
    }

    /// Leaves out the shutdown, as a careless host would.
    ~HostedPlugin() {
        callAt(parameters, 2);
        callAt(gui, 2);
    }

    int call(int position, auto... arguments) const { return callAt(parameters, position, arguments...); }

    /// What a successful method writes through its last argument.
    template <typename Value>
    Value read(int position, auto... arguments) const {
        Value value = 99;
        EXPECT_EQ(call(position, arguments..., &value), 0) << "method " << position;
        return value;
    }

    std::string readText(int position, auto... arguments) const {
        FakeText out;
        EXPECT_EQ(call(position, arguments..., &out), 0) << "method " << position;
        return out.text;
    }

    /// Height and width; -1 where the GUI object wrote nothing.
    std::array<float, 2> viewSize() const {
        std::array<float, 2> size{-1, -1};
        EXPECT_EQ(callAt(gui, 7, size.data()), 0);
        return size;
    }

    Client& client;
    AAXClient& adapter;
    void* parameters = nullptr;
    void* gui = nullptr;
};

} // namespace zandrel::aax
