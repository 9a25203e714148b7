/// The byte streams that codecs read and write.
#pragma once

#include "mosaro/heap_block.h"

#include <span>

namespace mosaro {

enum class SeekOrigin { start, current, end };

class StreamCallbacks {
public:
    /// Both answer the number of whole items moved.
    virtual std::size_t readItems(void* buffer, std::size_t itemSize, std::size_t count) = 0;
    virtual std::size_t writeItems(const void* buffer, std::size_t itemSize, std::size_t count) = 0;

    /// A target outside the stream answers false and leaves the position.
    virtual bool seekTo(std::int32_t offset, SeekOrigin origin) = 0;

    /// -1 when the position is 2,147,483,647 or more.
    virtual std::int32_t tellPosition() const = 0;

    virtual bool atEnd() const = 0;

    bool readAll(std::span<std::uint8_t> bytes) {
        return readItems(bytes.data(), 1, bytes.size()) == bytes.size();
    }

protected:
    ~StreamCallbacks() = default;
};

/// A stream over bytes in memory. It borrows the caller's bytes until the first write, from which
/// on it works in a growing buffer of its own.
class MemoryStream final : public StreamCallbacks {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::span<const std::uint8_t> bytes) : contents{bytes} {}

    std::size_t readItems(void* buffer, std::size_t itemSize, std::size_t count) override;
    std::size_t writeItems(const void* buffer, std::size_t itemSize, std::size_t count) override;
    bool seekTo(std::int32_t offset, SeekOrigin origin) override;
    std::int32_t tellPosition() const override;
    bool atEnd() const override { return position >= contents.size(); }

    /// The whole stream. Valid until the next write.
    std::span<const std::uint8_t> bytes() const { return contents; }

private:
    bool reserve(std::size_t size);

    std::span<const std::uint8_t> contents;
    std::size_t position = 0;
    HeapBlock ownBuffer;
    std::size_t capacity = 0;
};

} // namespace mosaro
