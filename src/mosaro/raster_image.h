/// An image that owns its pixels, or else carries the reason why it has none.
///
/// Nothing here throws or stops the process for bad input: a failure answers false and leaves one
/// of the texts of messages.h on the image, whose format is then none. An image belongs to one
/// thread at a time; the library shares no mutable state, so different images may be decoded at once.
#pragma once

#include "mosaro/decoded_pixels.h"
#include "mosaro/flags.h"
#include "mosaro/messages.h"
#include "mosaro/pixel_storage.h"

#include <span>

namespace mosaro {

class RasterImage {
public:
    RasterImage() = default;

    /// An image whose bytes are all zero, or one that says "Out of memory".
    RasterImage(PixelFormat format, int width, int height, StorageFlags flags = {}, int layers = 1);

    /// The source is left as a fresh image.
    RasterImage(RasterImage&& other) noexcept;
    RasterImage& operator=(RasterImage&& other) noexcept;
    ~RasterImage() = default;

    /// Replaces the image by the JPEG, PNG, QOI or ZELK picture in `bytes`, converted as `flags` ask.
    /// Time and memory follow the size that the file declares, not its length: thirty bytes can
    /// stand for 400 million pixels.
    bool decodeFromBytes(std::span<const std::uint8_t> bytes, DecodeFlags flags = {});

    /// Costs one allocation, or none when format and storage already suit.
    bool convertFormat(PixelFormat target, StorageFlags flags = {});

    /// Frees the pixels. The counts keep their values.
    void reset();

    /// Hands the pixel block over and leaves the image as `reset` does.
    PixelStorage takeStorage();

    /// How every reader ends: the decoder's block becomes the storage and is converted as `flags`
    /// ask. An empty block is reported as a failed decode.
    void adopt(DecodedPixels decoded, DecodeFlags flags);

    void setError(const char* message);

    /// Null when all is well.
    const char* errorMessage() const { return state.errorMessage; }

    PixelFormat format() const { return state.format; }
    int width() const { return state.width; }
    int height() const { return state.height; }
    int layers() const { return state.layers; }
    int pitch() const { return state.storage.pitch; }
    int layerStride() const { return state.storage.layerStride; }
    bool hasPixels() const { return state.storage.pixels != nullptr; }

    /// -1 when the file gives none.
    float pixelAspect() const { return state.resolution.pixelAspect; }
    float dotsPerInch() const { return state.resolution.dotsPerInch; }

    /// The constraints that the storage was made for, and all those that it happens to meet.
    StorageFlags storageFlags() const { return state.storageFlags; }
    StorageFlags satisfiedStorageFlags() const;

    /// The first pixel of a row, seen as the caller's sample or pixel type.
    template <typename T = std::uint8_t>
    T* row(int y, int layer = 0) {
        return reinterpret_cast<T*>(state.storage.row(y, layer));
    }

    template <typename T = std::uint8_t>
    const T* row(int y, int layer = 0) const {
        return reinterpret_cast<const T*>(state.storage.row(y, layer));
    }

private:
    struct State {
        PixelFormat format = PixelFormat::none;
        StorageFlags storageFlags{};
        PixelStorage storage;
        int width = 0;
        int height = 0;
        int layers = 0;
        const char* errorMessage = messages::uninitialized;
        Resolution resolution;
    };

    /// Rewrites the pixels into new storage. Answers the message of a failure, else null.
    const char* moveToNewStorage(PixelFormat target, StorageFlags flags);

    State state;
};

} // namespace mosaro
