/*
 * Saves the preset bank's chunk to the host's stream behind a short header, and restores it.
 * Restoring reads the header, checks its magic, then reads as many bytes as the header announces,
 * and touches the bank only once all have arrived.
 */
#include "zandrel/flp/state_blob.h"

#include <algorithm>
#include <optional>

namespace zandrel::flp {
namespace {

constexpr std::uint32_t blobMagic = fourCharacterCode("ZFL0");
constexpr std::uint32_t headerBytes = 8;
constexpr std::uint32_t firstReadBytes = 16384;

/// Grows with what arrives, because `size` may be a lie.
std::optional<Bytes> readExactly(IStream& stream, std::uint32_t size) {
    Bytes bytes;
    for (std::uint32_t left = size; left != 0;) {
        // Each read at most doubles what has arrived. A size of 100000 is read as 16384, 16384,
        // 32768 and 34464 bytes.
        const std::uint32_t wanted = std::min(left, std::max<std::uint32_t>(firstReadBytes, bytes.size()));
        bytes.resize(bytes.size() + wanted);
        std::uint32_t delivered = 0;
        // The target is computed after the resize, which may move the data. A short read counts as
        // a failure too.
        if (stream.methods->read(&stream, bytes.end() - wanted, wanted, &delivered) < 0 || delivered < wanted)
            return std::nullopt;
        left -= wanted;
    }
    return bytes;
}

} // namespace

void saveState(const PresetBank& bank, IStream& stream) {
    Bytes chunk;
    bank.writeStateChunk(chunk);

    Bytes blob;
    // Big-endian order puts the letters into the stream as they read.
    appendBigEndian32(blob, blobMagic);
    appendLittleEndian32(blob, chunk.size());
    blob.appendAll(chunk);
    std::uint32_t written = 0;
    stream.methods->write(&stream, blob.data(), blob.size(), &written);
}

void restoreState(PresetBank& bank, IStream& stream) {
    const std::optional<Bytes> header = readExactly(stream, headerBytes);
    if (!header)
        return;
    ByteCursor cursor{*header};
    if (cursor.takeBigEndian32() != blobMagic)
        return;
    if (const std::optional<Bytes> chunk = readExactly(stream, cursor.takeLittleEndian32()))
        bank.readStateChunk(*chunk);
}

} // namespace zandrel::flp
