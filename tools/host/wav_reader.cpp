/*
 * Reads a WAV file front to back, turning each sample into a float and each frame into a left and
 * right pair. The constructor walks the chunks until it meets "data", by which time `readFormat`
 * must have run, and leaves the stream at the first sample. `read` then continues from there and
 * counts down `framesLeft`. All file access goes through `take`, whose result points into one
 * shared buffer and is valid only until the next call.
 */
#include "host/wav_reader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

namespace host {
namespace {

constexpr std::size_t plainFormatBytes = 16;
constexpr std::size_t extensibleFormatBytes = 40;
constexpr std::uint16_t pcmTag = 1, floatTag = 3, extensibleTag = 0xFFFE;
constexpr std::uint32_t highestSampleRateHz = 1'536'000;

/// A program that writes to a pipe cannot go back to fill in the data's size. It leaves the largest
/// unsigned number there, or one at or just below the largest signed number.
bool isPlaceholder(std::uint32_t size) {
    constexpr std::uint32_t slackBytes = 8192;
    // The second range runs from 2147475456 to 2147483647.
    return size == UINT32_MAX || (size <= INT32_MAX && size > INT32_MAX - slackBytes);
}

template <typename Number>
Number numberAt(std::span<const char> bytes, std::size_t offset) {
    // Copied rather than cast, since the offset may not be aligned for the type.
    Number number;
    std::memcpy(&number, bytes.data() + offset, sizeof number);
    return number;
}

std::string_view codeAt(std::span<const char> bytes, std::size_t offset) {
    return {bytes.data() + offset, 4};
}

} // namespace

WavReader::WavReader(std::filesystem::path file) : path{std::move(file)}, stream{path, std::ios::binary} {
    if (!stream)
        throw Failure{path, "cannot be opened"};
    if (const auto riff = take(12); codeAt(riff, 0) != "RIFF" || codeAt(riff, 8) != "WAVE")
        throw Failure{path, "is not a WAV file"};
    while (true) {
        const auto header = take(8);
        const auto size = numberAt<std::uint32_t>(header, 4);
        if (codeAt(header, 0) == "data") {
            startData(size);
            return;
        }
        // Chunks are padded to an even length, so one of 5 bytes takes 6. The position is worked
        // out before `readFormat` consumes part of the chunk, and in a wide type because a size
        // near 4 GiB would overflow 32 bits.
        const std::streampos next = stream.tellg() + (std::streamoff{size} + size % 2);
        if (codeAt(header, 0) == "fmt ")
            readFormat(take(std::min<std::size_t>(size, extensibleFormatBytes)));
        stream.seekg(next);
    }
}

void WavReader::read(std::span<Frame> frames) {
    const std::size_t count = std::min<std::size_t>(frames.size(), framesLeft);
    const std::size_t channels = audioFormat.channels;
    const auto data = take(count * channels * sampleBytes);
    // In stereo the indices are 2i and 2i + 1. In mono both are i, so the one channel goes to both
    // sides.
    for (std::size_t i = 0; i < count; ++i)
        frames[i] = {sampleAt(data, i * channels), sampleAt(data, (i + 1) * channels - 1)};
    std::ranges::fill(frames.subspan(count), Frame{});
    framesLeft -= static_cast<std::int64_t>(count);
}

std::span<const char> WavReader::take(std::size_t count) {
    buffer.resize(count);
    if (!stream.read(buffer.data(), std::ssize(buffer)))
        throw Failure{path, "is cut short or is not a WAV file"};
    return buffer;
}

void WavReader::readFormat(std::span<const char> chunk) {
    if (chunk.size() < plainFormatBytes)
        throw Failure{path, "has a damaged format chunk"};
    auto tag = numberAt<std::uint16_t>(chunk, 0);
    const auto channels = numberAt<std::uint16_t>(chunk, 2);
    const auto sampleRate = numberAt<std::uint32_t>(chunk, 4);
    const auto frameBytes = numberAt<std::uint16_t>(chunk, 12);
    const auto bits = numberAt<std::uint16_t>(chunk, 14);
    // The extensible layout keeps the actual format in the first two bytes of its subformat, at
    // offset 24.
    if (tag == extensibleTag && chunk.size() == extensibleFormatBytes)
        tag = numberAt<std::uint16_t>(chunk, 24);

    isFloat = tag == floatTag && bits == 32;
    if (!isFloat && !(tag == pcmTag && (bits == 16 || bits == 24 || bits == 32)))
        throw Failure{path, "is neither 16, 24 or 32-bit PCM nor 32-bit float"};
    if (channels != 1 && channels != 2)
        throw Failure{path, "is neither mono nor stereo"};
    // The frame size has to match tightly packed samples, as `read` assumes: 24-bit stereo gives 2
    // * 24 / 8 = 6 bytes.
    if (sampleRate == 0 || sampleRate > highestSampleRateHz || frameBytes != channels * bits / 8)
        throw Failure{path, "has a damaged format chunk"};
    audioFormat = {static_cast<int>(sampleRate), channels};
    sampleBytes = bits / 8;
}

void WavReader::startData(std::uint32_t size) {
    // `sampleBytes` stays 0 until a format has been accepted, which also keeps the division below
    // from dividing by zero.
    if (sampleBytes == 0)
        throw Failure{path, "has no format chunk before its audio"};
    // The stream stands just behind the chunk's header, so this is what the file really holds from
    // the first sample on.
    const std::uintmax_t present = std::filesystem::file_size(path) - stream.tellg();
    if (size > present && !isPlaceholder(size))
        throw Failure{path, "is cut short"};
    const std::uintmax_t dataBytes = isPlaceholder(size) ? present : size;
    // An incomplete frame at the end is dropped: 1003 bytes of 16-bit stereo make 250 frames.
    totalFrames = framesLeft = static_cast<std::int64_t>(dataBytes / (sampleBytes * audioFormat.channels));
}

float WavReader::sampleAt(std::span<const char> data, std::size_t index) const {
    std::uint32_t bits = 0;
    std::memcpy(&bits, data.data() + index * sampleBytes, sampleBytes);
    if (isFloat)
        return std::bit_cast<float>(bits);
    // Shifting moves the sample's sign bit to bit 31, so one scale serves all widths. The 16-bit
    // 0x4000 becomes 0x40000000, which is 0.5, and 0x8000 becomes -1.
    return static_cast<float>(static_cast<std::int32_t>(bits << (32 - 8 * sampleBytes))) * 0x1p-31f;
}

} // namespace host
