/*
 * Writes a complete header first and then the samples, interleaved for stereo, through an
 * `OutputFile`. Nothing goes back to correct the header, which is why the frame count is needed at
 * the start.
 */
#include "host/wav_writer.h"

namespace host {
namespace {

#pragma pack(push, 2)
// Written to the file byte for byte, so the layout must not change. Packing to 2 keeps `dataBytes`
// at offset 42, where default alignment would insert two bytes, and makes the whole 46 bytes long.
struct Header {
    char riff[4]{'R', 'I', 'F', 'F'};
    std::uint32_t riffBytes;
    char waveAndFormat[8]{'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t formatBytes = 18;
    std::uint16_t floatTag = 3;
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t frameBytes;
    std::uint16_t bits = 32;
    std::uint16_t extensionBytes = 0;
    char data[4]{'d', 'a', 't', 'a'};
    std::uint32_t dataBytes;
};
#pragma pack(pop)

} // namespace

WavWriter::WavWriter(const std::filesystem::path& path, AudioFormat format, std::int64_t frameCount)
    : file{path}, isStereo{format.channels == 2} {
    const auto frameBytes = static_cast<std::uint16_t>(format.channels * sizeof(float));
    const std::uint64_t dataBytes = frameCount * frameBytes;
    // The RIFF size leaves out its own field and the four bytes before it: 100 stereo frames give
    // 46 - 8 + 800 = 838.
    const std::uint64_t riffBytes = sizeof(Header) - offsetof(Header, waveAndFormat) + dataBytes;
    // The sum is made in 64 bits so that it can exceed the limit and be noticed. `file` is already
    // open, and its destructor removes the partial file when this throws.
    if (riffBytes > UINT32_MAX)
        throw Failure{path, "would be larger than the 4 GiB that a WAV file can hold"};
    const Header header{.riffBytes = static_cast<std::uint32_t>(riffBytes),
                        .channels = static_cast<std::uint16_t>(format.channels),
                        .sampleRate = static_cast<std::uint32_t>(format.sampleRate),
                        .bytesPerSecond = static_cast<std::uint32_t>(format.sampleRate * frameBytes),
                        .frameBytes = frameBytes,
                        .dataBytes = static_cast<std::uint32_t>(dataBytes)};
    file.write(std::as_bytes(std::span{&header, 1}));
}

void WavWriter::write(std::span<const Frame> frames) {
    // Clearing keeps the memory, so blocks of equal size need no new allocation.
    samples.clear();
    for (const Frame frame : frames) {
        samples.push_back(frame.left);
        if (isStereo)
            samples.push_back(frame.right);
    }
    file.write(std::as_bytes(std::span{samples}));
}

} // namespace host
