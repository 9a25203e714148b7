/// The hand-over from the audio thread to one panel: a timed queue, and the stretch of it that is on show.
#pragma once

#include "quorvane/model/readings.h"
#include "zandrel/core/timed_queue.h"

#include <array>
#include <cmath>

namespace quorvane {

/// Bad audio gives readings that are not finite, and one of those would spoil every mean that it enters.
[[nodiscard]] inline float finiteOr(float value, float substitute) {
    return std::isfinite(value) ? value : substitute;
}

/// What a window shows once its queue runs dry.
enum class WhenDry { holdLast, goBlank };

template <typename Reading, std::size_t Length>
class ReadingWindow {
public:
    struct Settings {
        std::size_t capacity;
        std::size_t framesPerReading;
        WhenDry whenDry;
        Reading initial{};
    };

    explicit ReadingWindow(const Settings& settings)
        : queue{settings.capacity, settings.framesPerReading},
          keepAtLeast{settings.whenDry == WhenDry::holdLast ? Length : 0} {
        readings.fill(settings.initial);
    }

    /// Audio thread; never waits or allocates. `readingAt(frame)` packs one frame of the chunk.
    void push(const ChunkReadings& chunk, auto readingAt) {
        queue.offer(chunk.gain.size(), readingAt, chunk.sampleRate);
    }

    /// Slides the window on by `dt` seconds of audio, and returns what is now `fresh`.
    std::span<const Reading> advance(double dt) {
        freshCount = queue.drain(readings, dt, keepAtLeast);
        return fresh();
    }

    /// What the last advance brought, oldest first.
    [[nodiscard]] std::span<const Reading> fresh() const { return {readings.data(), freshCount}; }

    /// The fresh readings, filled up with whatever was there before.
    [[nodiscard]] std::span<const Reading> all() const { return readings; }

private:
    zandrel::TimedQueue<Reading> queue;
    const std::size_t keepAtLeast;
    std::array<Reading, Length> readings;
    std::size_t freshCount = 0;
};

/// Keeps a panel redrawing for a moment after its readings have stopped, and then lets it rest.
class RedrawCountdown {
public:
    /// Called on every animation step; returns whether to redraw.
    bool step(bool active) {
        if (active)
            stepsLeft = length;
        if (stepsLeft == 0)
            return false;
        --stepsLeft;
        return true;
    }

private:
    static constexpr int length = 20;

    int stepsLeft = length;
};

} // namespace quorvane
