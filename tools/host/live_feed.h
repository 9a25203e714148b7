#pragma once

#include "host/hosted_plugin.h"

#include <atomic>
#include <thread>

namespace host {

/// Loops audio through a plug-in at the pace of the clock, on a thread of its own, until destroyed.
class LiveFeed {
public:
    /// An empty path means the demo loop.
    LiveFeed(HostedPlugin& plugin, const std::filesystem::path& input, float bpm);

    double secondsPlayed() const { return played; }

    /// Throws what stopped the feed, if anything has.
    void check() const;

private:
    std::atomic<double> played = 0;
    std::exception_ptr failure;
    std::atomic<bool> failed = false;
    std::jthread thread;
};

} // namespace host
