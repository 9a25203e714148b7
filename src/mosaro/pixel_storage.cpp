/*
 * Lays out an image in a single heap block: scratch bytes first, then the layers with their
 * padding, and spare bytes for alignment. Counts are checked before sizes are computed, and the
 * layer size before the total, so each step can rely on the one before.
 */
#include "mosaro/pixel_storage.h"

#include <algorithm>
#include <limits>

namespace mosaro {
namespace {

constexpr std::int64_t maxStorageBytes = 0x8'0000'0000;

template <typename Int>
Int roundUp(Int value, Int multiple) {
    return (value + multiple - 1) / multiple * multiple;
}

bool hasValidCounts(const StorageRequest& request) {
    return request.layers >= 0 && request.layers <= maxImageLayers && request.width >= 0 &&
           request.width <= maxImageSide && request.height >= 0 && request.height <= maxImageSide;
}

int paddedRowBytes(const StorageRequest& request, const StoragePadding& padding) {
    // The right border is the first part of the trailing pixels.
    const int groupedWidth = roundUp(request.width + padding.border, 1 << padding.widthMultipleLog2);
    // With width 10, border 1 and groups of 8, the grouped width is 16, which leaves 6 trailing
    // pixels. The row then spans 1 + 10 + 6 = 17 pixels, or 68 bytes in rgba8, and 80 when aligned
    // to 16.
    const int trailing = std::max((1 << padding.trailingLog2) - 1, groupedWidth - request.width);
    return roundUp(bytesPerPixel(request.format) * (padding.border + request.width + trailing),
                   1 << padding.alignmentLog2);
}

std::uint8_t* alignUp(std::uint8_t* pointer, int alignment) {
    const auto address = reinterpret_cast<std::uintptr_t>(pointer);
    return pointer + (roundUp(address, static_cast<std::uintptr_t>(alignment)) - address);
}

} // namespace

// Takes over `previous` and reuses it where it can; on failure that block is freed too.
std::optional<PixelStorage> allocatePixelStorage(const StorageRequest& request, HeapBlock previous) {
    if (!hasValidCounts(request)) {
        return std::nullopt;
    }
    const auto padding = StoragePadding::of(request.flags);
    const int alignment = 1 << padding.alignmentLog2;
    const int pitch = paddedRowBytes(request, padding);
    const std::int64_t layerBytes = std::int64_t{pitch} * (request.height + 2 * padding.border);

    // Checked first, which also keeps the product below within 64 bits.
    const std::int64_t layerStride = request.layers < 2 ? 0 : layerBytes;
    if (layerStride > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    const std::int64_t total = request.layers * layerBytes + request.scratchBytes + alignment - 1;
    if (total > maxStorageBytes || !resizeBlock(previous, static_cast<std::size_t>(total))) {
        return std::nullopt;
    }
    if (request.zeroFill) {
        std::fill_n(previous.get(), total, std::uint8_t{0});
    }

    PixelStorage storage{std::move(previous), nullptr, pitch, static_cast<int>(layerStride)};
    std::uint8_t* const firstLayer = storage.allocation.get() + request.scratchBytes;
    // Without a layer there are no rows to step over.
    const std::ptrdiff_t rowStep = request.layers > 0 ? pitch : 0;
    const std::ptrdiff_t pixelStep = request.layers > 0 ? bytesPerPixel(request.format) : 0;
    // Aligns the first real pixel, not the border. The pitch is a multiple of the alignment, so
    // every later row is aligned as well.
    storage.pixels = alignUp(firstLayer + padding.border * (pixelStep + rowStep), alignment);
    if (hasAll(request.flags, storeBottomUp)) {
        // Starts at the last row in memory and steps backwards: 3 rows of pitch 80 move the start
        // by 160.
        storage.pixels += std::max(request.height - 1, 0) * rowStep;
        storage.pitch = -pitch;
    }
    return storage;
}

} // namespace mosaro
