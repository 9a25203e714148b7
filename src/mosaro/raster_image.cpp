/*
 * Keeps pixels, counts, format and error text in one `state`, which construction, moves and
 * `adopt` replace as a whole. `adopt` takes over a decoder's block and hands it to
 * `convertFormat`, which leaves the storage in place if `satisfiedStorageFlags` shows that it
 * suits and otherwise calls `moveToNewStorage`. That builds the new block beside the old one and
 * swaps it in last. `setError` only marks the image: the format goes, while pixels and counts
 * stay.
 */
#include "mosaro/raster_image.h"

#include "mosaro/scanline.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace mosaro {

RasterImage::RasterImage(PixelFormat format, int width, int height, StorageFlags flags, int layers) {
    auto storage = allocatePixelStorage({.format = format,
                                         .layers = layers,
                                         .width = width,
                                         .height = height,
                                         .flags = flags,
                                         .zeroFill = true});
    if (storage) {
        state = {format, flags, std::move(*storage), width, height, layers, nullptr, {}};
    } else {
        setError(messages::outOfMemory);
    }
}

// A member-wise move would merely copy the raw pixel pointer. The exchange gives the source a
// default state, so it keeps no pointer into a block it has handed over.
RasterImage::RasterImage(RasterImage&& other) noexcept : state{std::exchange(other.state, {})} {}

RasterImage& RasterImage::operator=(RasterImage&& other) noexcept {
    // The exchange is complete before the assignment, so an image moved onto itself gets its own
    // state back.
    state = std::exchange(other.state, {});
    return *this;
}

void RasterImage::reset() {
    state.storage.allocation.reset();
    state.storage.pixels = nullptr;
    setError(messages::noType);
}

PixelStorage RasterImage::takeStorage() {
    PixelStorage storage{std::move(state.storage.allocation), state.storage.pixels, pitch(), layerStride()};
    reset();
    return storage;
}

void RasterImage::setError(const char* message) {
    state.errorMessage = message;
    state.format = PixelFormat::none;
}

void RasterImage::adopt(DecodedPixels decoded, DecodeFlags flags) {
    if (!decoded.block) {
        setError(messages::decodingFailed);
        return;
    }
    // The limit also keeps the pitch computed below within an int: 16,777,216 pixels of four
    // floats take 268,435,456 bytes.
    if (decoded.width > maxImageSide || decoded.height > maxImageSide) {
        setError(messages::tooLarge);
        return;
    }
    // Read before the move below, after which `decoded.block` no longer holds the address.
    std::uint8_t* const pixels = decoded.block.get();
    state = {.format = decoded.format,
             .storage = {std::move(decoded.block), pixels, decoded.width * bytesPerPixel(decoded.format)},
             .width = decoded.width,
             .height = decoded.height,
             .layers = 1,
             .errorMessage = nullptr,
             .resolution = decoded.resolution};
    convertFormat(applyDecodeFlags(format(), flags), storageFlagsOf(flags));
}

StorageFlags RasterImage::satisfiedStorageFlags() const {
    constexpr int largestGroupLog2 = 3;
    constexpr std::uintptr_t largestAlignment = 128;

    const int rowStride = std::abs(pitch());
    // An empty image takes a wider format without a new pitch.
    const int gapBytes = std::max(rowStride - width() * bytesPerPixel(format()), 0);
    const auto gapPixels = static_cast<unsigned>(gapBytes / bytesPerPixel(format()));
    // Rounding a width up to a multiple of 2^n takes at most 2^n - 1 spare pixels. A gap of 3
    // gives bit_width(4) - 1 = 2, so groups of 4 fit; a gap of 7 or more reaches the cap of 3.
    const int gapLog2 = std::min(static_cast<int>(std::bit_width(gapPixels + 1)) - 1, largestGroupLog2);
    const int widthLog2 = std::min(std::countr_zero(static_cast<unsigned>(width())), largestGroupLog2);
    const auto own = StoragePadding::of(storageFlags());
    const auto address = reinterpret_cast<std::uintptr_t>(state.storage.pixels);
    // The lowest set bit of the OR is the alignment that address and stride share: a stride of 416
    // at an address divisible by 64 gives 5, for 32 bytes. The added 128 caps the result at 7.
    const int alignmentLog2 = std::countr_zero(address | static_cast<unsigned>(rowStride) | largestAlignment);
    const int multipleLog2 = std::max({gapLog2, widthLog2, own.widthMultipleLog2});

    StorageFlags met = StoragePadding{multipleLog2, gapLog2, alignmentLog2, own.border}.flags();
    if (pitch() <= 0) {
        met = met | storeBottomUp;
    }
    if (pitch() >= 0) {
        const bool layersPacked = layers() <= 1 || layerStride() == std::int64_t{height()} * rowStride;
        met = met | (gapBytes == 0 && layersPacked ? storeTopDown | storeContiguous : storeTopDown);
    }
    return met;
}

bool RasterImage::convertFormat(PixelFormat target, StorageFlags flags) {
    // Pixels without a format are what an earlier failure left behind.
    if (target == PixelFormat::none || (hasPixels() && format() == PixelFormat::none)) {
        setError(messages::unsupportedConversion);
        return false;
    }
    const bool isEmpty = width() == 0 || height() == 0 || layers() == 0;
    // Without pixels there is nothing to rewrite, and only the labels change. An empty image can
    // take any format where it lies, if the storage meets the flags.
    const bool canStay =
        !hasPixels() || ((target == format() || isEmpty) && storageSuits(satisfiedStorageFlags(), flags));
    if (const char* failure = canStay ? nullptr : moveToNewStorage(target, flags)) {
        setError(failure);
        return false;
    }
    state.format = target;
    state.storageFlags = flags;
    state.errorMessage = nullptr;
    return true;
}

const char* RasterImage::moveToNewStorage(PixelFormat target, StorageFlags flags) {
    // One row in the intermediate format, at the start of the new block, which is why
    // `allocation.get()` serves as the scratch row below. Equal formats are copied and need none.
    const int scratchBytes =
        target == format() ? 0 : width() * bytesPerPixel(intermediateFormat(format(), target));
    auto storage = allocatePixelStorage({.format = target,
                                         .layers = layers(),
                                         .width = width(),
                                         .height = height(),
                                         .flags = flags,
                                         .scratchBytes = static_cast<std::uint32_t>(scratchBytes)});
    if (!storage) {
        return messages::outOfMemory;
    }
    if (layers() < 1) {
        return messages::unsupportedConversion;
    }
    for (int layer = 0; layer < layers(); ++layer) {
        convertRows({format(), row(0, layer), pitch()}, {target, storage->row(0, layer), storage->pitch},
                    width(), height(), storage->allocation.get());
    }
    state.storage = std::move(*storage);
    return nullptr;
}

} // namespace mosaro
