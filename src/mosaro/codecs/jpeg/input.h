/// The bytes of a JPEG file, read from the stream in blocks: as they stand for marker segments, and
/// unstuffed for entropy-coded data. Neither way ever runs dry, so no caller tests for the end.
#pragma once

#include "mosaro/codecs/byte_order.h"
#include "mosaro/stream.h"

#include <array>

namespace mosaro::jpeg {

/// The byte after the FF.
enum class Marker : std::uint8_t {
    temporary = 0x01,
    baselineFrame = 0xC0,
    extendedFrame = 0xC1,
    progressiveFrame = 0xC2,
    huffmanTables = 0xC4,
    extension = 0xC8,
    arithmeticFrame = 0xC9,
    arithmeticConditioning = 0xCC,
    firstRestart = 0xD0,
    lastRestart = 0xD7,
    startOfImage = 0xD8,
    endOfImage = 0xD9,
    startOfScan = 0xDA,
    quantisationTables = 0xDB,
    restartInterval = 0xDD,
    jfif = 0xE0,
    exif = 0xE1,
};

inline constexpr std::uint8_t markerPrefix = 0xFF;

class Input {
public:
    explicit Input(StreamCallbacks& source) : stream{source} {}

    /// An endless run of end-of-image markers follows the data.
    std::uint8_t headerByte();
    int headerWord();
    void read(std::span<std::uint8_t> bytes);
    void skip(int count);

    bool isAtMarker() { return fillInput(1) && buffer[position] == markerPrefix; }

    /// What follows a marker's FF, less any fill bytes.
    Marker markerAfterPrefix();

    /// The next 32 bits of entropy-coded data. A marker, or the end, stays put and reads as 1-bits.
    std::uint32_t entropyWord() {
        if (end - position >= sizeof(std::uint32_t)) [[likely]] {
            const auto word = loadBigEndian<std::uint32_t>(&buffer[position]);
            const bool holdsPrefix = ((~word - 0x0101'0101) & word & 0x8080'8080) != 0;
            if (!holdsPrefix) [[likely]] {
                position += sizeof word;
                return word;
            }
        }
        return entropyWordByBytes();
    }

private:
    /// Whether `count` bytes are in the buffer, after reading on if need be.
    bool fillInput(std::size_t count);
    std::uint8_t entropyByte();
    std::uint32_t entropyWordByBytes();

    StreamCallbacks& stream;
    std::size_t position = 0;
    std::size_t end = 0;
    bool paddingToggle = false;
    std::array<std::uint8_t, 8192> buffer{};
};

} // namespace mosaro::jpeg
