/// Memory for the pixels of an image: all layers in one heap block, laid out as `StorageFlags` ask.
#pragma once

#include "mosaro/flags.h"
#include "mosaro/heap_block.h"

#include <optional>

namespace mosaro {

inline constexpr int maxImageSide = 16'777'216;
inline constexpr int maxImageLayers = 4'194'303;

struct PixelStorage {
    HeapBlock allocation;
    std::uint8_t* pixels = nullptr; ///< First pixel of the top row of layer 0, inside `allocation`.
    int pitch = 0;                  ///< Bytes from a row to the one below; negative when bottom-up.
    int layerStride = 0;            ///< Bytes from a layer to the next; 0 for a single layer.

    std::uint8_t* row(int y, int layer) const {
        return pixels + std::ptrdiff_t{layer} * layerStride + std::ptrdiff_t{y} * pitch;
    }
};

struct StorageRequest {
    PixelFormat format = PixelFormat::none;
    int layers = 1;
    int width = 0;
    int height = 0;
    StorageFlags flags{};
    std::uint32_t scratchBytes = 0; ///< Set aside for the caller at the start of the block.
    bool zeroFill = false;
};

/// Nothing when a count is out of range, the block would be too large or the heap refuses it.
/// `previous` is reallocated to serve as the block.
std::optional<PixelStorage> allocatePixelStorage(const StorageRequest& request, HeapBlock previous = {});

} // namespace mosaro
