#pragma once

#include "host/output_file.h"

#include <cstdint>
#include <vector>

namespace host {

/// Streams a WAV file of 32-bit floats. Nothing is left behind unless `commit` succeeds.
class WavWriter {
public:
    /// Exactly `frameCount` frames must follow.
    WavWriter(const std::filesystem::path& path, AudioFormat format, std::int64_t frameCount);

    /// A mono file takes the left side.
    void write(std::span<const Frame> frames);
    void commit() { file.commit(); }

private:
    OutputFile file;
    bool isStereo;
    std::vector<float> samples;
};

} // namespace host
