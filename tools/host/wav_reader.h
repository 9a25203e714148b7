#pragma once

#include "host/audio.h"

#include <cstdint>
#include <fstream>
#include <span>
#include <vector>

namespace host {

/// Streams a mono or stereo WAV file of 16, 24 or 32-bit PCM or 32-bit float.
class WavReader {
public:
    explicit WavReader(std::filesystem::path file);

    AudioFormat format() const { return audioFormat; }
    std::int64_t frameCount() const { return totalFrames; }
    bool hasEnded() const { return framesLeft == 0; }

    /// Fills `frames`, with silence once the file has ended.
    void read(std::span<Frame> frames);

private:
    std::span<const char> take(std::size_t count);
    void readFormat(std::span<const char> chunk);
    void startData(std::uint32_t size);
    float sampleAt(std::span<const char> data, std::size_t index) const;

    std::filesystem::path path;
    std::ifstream stream;
    std::vector<char> buffer;
    AudioFormat audioFormat;
    std::size_t sampleBytes = 0;
    bool isFloat = false;
    std::int64_t totalFrames = 0;
    std::int64_t framesLeft = 0;
};

} // namespace host
