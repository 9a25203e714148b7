#pragma once

#include <cstdint>

namespace zandrel {

/// Where the song stands. The tempo is as the host gave it, so it may be NaN or absurd.
struct TransportState {
    double tempoBpm = 120;
    /// Of the first frame being processed.
    std::int64_t samplePosition = 0;
    bool isPlaying = false;
};

} // namespace zandrel
