// The DLL comes and goes many times in a workstation's life, and must leave nothing behind.
#include "rough_host/process_usage.h"
#include "support/hosted_editor.h"

#include <gtest/gtest.h>
#include <optional>
#include <thread>
#include <windows.h>

namespace rough {
namespace {

/// What has grown while `work` ran.
ProcessUsage growthDuring(const std::function<void()>& work) {
    ProcessUsage before = measureProcessUsage();
    // Once more, so that both readings include one such table on the heap.
    before = measureProcessUsage();
    work();
    ProcessUsage growth = measureProcessUsage();
    for (auto& [name, amount] : growth)
        amount -= before[name];
    std::erase_if(growth, [](const auto& entry) { return entry.second <= 0; });
    return growth;
}

void loadUseAndUnload(bool paints) {
    std::optional<support::HostedProduct> product{std::in_place};
    support::HostedEditor editor{product->plug};
    editor.open();
    std::vector<float> samples(1024, 0.5f);
    product->plug.render(samples);
    product->plug.restoreState(product->plug.saveState());
    product->plug.name(zandrel::flp::NameSection::parameterValue, 0);
    if (paints)
        editor.settle(0);
    product.reset();
    ASSERT_EQ(GetModuleHandleA(QUORVANE_DLL), nullptr);
}

TEST(Unloading, TwoHundredRoundsLeaveNothingBehind) {
    const auto run = [](int rounds) {
        for (int round = 0; round < rounds; ++round)
            loadUseAndUnload(/*paints=*/round % 10 == 0);
    };
    run(11); // The system fills caches of its own at first.
    EXPECT_EQ(growthDuring([&] { run(200); }), ProcessUsage{});
}

TEST(Unloading, AWindowThatOutlivesTheDllNoLongerCallsIt) {
    std::optional<support::HostedProduct> product{std::in_place};
    support::HostedEditor editor{product->plug};
    editor.open();
    // Only the thread that made a window can destroy it.
    std::thread{[&] { product.reset(); }}.join();
    ASSERT_EQ(GetModuleHandleA(QUORVANE_DLL), nullptr);
    ASSERT_TRUE(editor.exists());
    editor.settle(0);
    editor.destroyFrame();
    EXPECT_FALSE(editor.exists());
}

TEST(Unloading, EveryMeasureNoticesALeak) {
    const WNDCLASSW windowClass{.lpfnWndProc = DefWindowProcW, .lpszClassName = L"leaked"};
    const ProcessUsage growth = growthDuring([&] {
        EXPECT_NE(std::malloc(100), nullptr);
        CreateRectRgn(0, 0, 1, 1);
        RegisterClassW(&windowClass);
        CreateWindowW(windowClass.lpszClassName, nullptr, 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
        TlsAlloc();
        CreateThread(nullptr, 0, nullptr, nullptr, CREATE_SUSPENDED, nullptr);
    });
    for (const auto& [name, amount] : measureProcessUsage())
        EXPECT_TRUE(growth.contains(name)) << name;
}

} // namespace
} // namespace rough
