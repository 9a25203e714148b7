/*
 * Plays a looping source, the demo drums or a WAV file, through the plug-in in real time. The
 * constructor starts the plug-in at the source's rate, then its thread fills, renders and sleeps,
 * block after block. An exception there ends the loop and waits for `check` to throw it to the
 * caller.
 */
#include "host/live_feed.h"

#include "host/demo_sounds.h"
#include "host/wav_reader.h"

#include <array>
#include <chrono>
#include <memory>

namespace host {
namespace {

constexpr int blockFrames = 256;

struct Loop {
    int sampleRate;
    std::function<void(std::span<Frame>)> fill;
};

Loop demoLoop() {
    return {demoFormat.sampleRate,
            [frames = noisyDrumLoop(), next = std::size_t{0}](std::span<Frame> block) mutable {
                for (Frame& frame : block)
                    frame = frames[next++ % frames.size()];
            }};
}

Loop fileLoop(const std::filesystem::path& path) {
    // `std::function` must be copyable and a reader's stream is not, so copies of the loop share
    // one reader.
    const auto reader = std::make_shared<WavReader>(path);
    return {reader->format().sampleRate, [reader, path](std::span<Frame> block) {
                reader->read(block);
                if (reader->hasEnded())
                    *reader = WavReader{path};
            }};
}

} // namespace

LiveFeed::LiveFeed(HostedPlugin& plugin, const std::filesystem::path& input, float bpm) {
    const Loop loop = input.empty() ? demoLoop() : fileLoop(input);
    plugin.startPlaying(loop.sampleRate, blockFrames, bpm);
    thread = std::jthread{[this, &plugin, loop](const std::stop_token& stop) {
        const auto start = std::chrono::steady_clock::now();
        std::array<Frame, blockFrames> block;
        try {
            while (!stop.stop_requested()) {
                loop.fill(block);
                plugin.render(block);
                played += static_cast<double>(blockFrames) / loop.sampleRate;
                // Deadlines count from `start`, so late wake-ups do not add up. At 48000 Hz each
                // block moves the deadline by 256 / 48000 s, about 5.3 ms.
                std::this_thread::sleep_until(start + std::chrono::duration<double>{played.load()});
            }
        } catch (const std::exception&) {
            // Stored before `failed` is set, because another thread may read it as soon as the
            // flag is true.
            failure = std::current_exception();
            failed = true;
        }
    }};
}

void LiveFeed::check() const {
    if (failed)
        std::rethrow_exception(failure);
}

} // namespace host
