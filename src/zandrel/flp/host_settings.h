/// What the host has said about its audio and its song. Any thread writes; the next render reads.
#pragma once

#include <atomic>
#include <cstdint>

namespace zandrel::flp {

struct HostSettings {
    /// Far beyond any real host. They keep a wild value from exhausting memory.
    static constexpr int largestBlockFrames = 1 << 20;
    static constexpr int highestSampleRateHz = 3'072'000;

    /// Both ignore a value that cannot be used.
    void setBlockSize(std::intptr_t frames) { storeIfUsable(blockSize, frames, largestBlockFrames); }
    void setSampleRate(std::intptr_t hertz) { storeIfUsable(sampleRate, hertz, highestSampleRateHz); }

    void jumpTo(double ticks) {
        songPosition = ticks;
        songPositionPending = true;
    }

    std::atomic<int> blockSize = 512;
    std::atomic<int> sampleRate = 44100;
    std::atomic<float> tempoBpm = 120;
    std::atomic<bool> isPlaying = false;
    std::atomic<bool> bypassed = false;
    std::atomic<float> samplesPerTick = 32;
    std::atomic<double> songPosition = 0;
    std::atomic<bool> songPositionPending = false;

private:
    static void storeIfUsable(std::atomic<int>& setting, std::intptr_t value, int largest) {
        if (value >= 1 && value <= largest)
            setting = static_cast<int>(value);
    }
};

} // namespace zandrel::flp
