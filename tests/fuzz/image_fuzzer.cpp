/// Decodes the input as a picture file: twice, over differently filled heaps, so that a pixel that
/// nobody wrote shows as a difference. The heap refuses large blocks, which keeps the runs short
/// and takes the decoders through their out-of-memory paths.

#include "mosaro/raster_image.h"

#include <cstring>
#include <optional>
#include <random>

using namespace mosaro;

namespace {

constexpr std::size_t largestBlock = 256 * 1024;

/// Set while a decoder runs.
std::optional<std::uint8_t> heapFill;

bool isRefused(std::size_t size) {
    return heapFill && size > largestBlock;
}

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

/// They follow from the size alone, so that most mutations keep them.
DecodeFlags flagsFor(std::size_t size) {
    std::mt19937 random{static_cast<unsigned>(size)};
    const auto oneOf = [&](std::initializer_list<DecodeFlags> choices) {
        return choices.begin()[random() % choices.size()];
    };
    const DecodeFlags colour = oneOf({{}, wantGrey, wantRgb});
    const DecodeFlags alpha = oneOf({{}, wantAlpha, wantNoAlpha});
    const DecodeFlags depth = oneOf({{}, want8Bit, want16Bit, wantFloat32});
    return colour | alpha | depth | static_cast<StorageFlags>(random() % 2 == 0 ? 0 : random());
}

RasterImage decodeOverHeap(std::span<const std::uint8_t> file, std::uint8_t fill) {
    RasterImage image;
    heapFill = fill;
    const bool succeeded = image.decodeFromBytes(file, flagsFor(file.size()));
    heapFill.reset();
    require(succeeded == (image.errorMessage() == nullptr));
    require(succeeded == (image.format() != PixelFormat::none));
    return image;
}

} // namespace

extern "C" {

void* __real_malloc(std::size_t);
void* __real_calloc(std::size_t, std::size_t);
void* __real_realloc(void*, std::size_t);

void* __wrap_malloc(std::size_t size) {
    void* const block = isRefused(size) ? nullptr : __real_malloc(size);
    return block != nullptr && heapFill ? std::memset(block, *heapFill, size) : block;
}

void* __wrap_calloc(std::size_t count, std::size_t size) {
    return isRefused(count * size) ? nullptr : __real_calloc(count, size);
}

void* __wrap_realloc(void* block, std::size_t size) {
    if (block == nullptr) {
        return __wrap_malloc(size);
    }
    return isRefused(size) ? nullptr : __real_realloc(block, size);
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const RasterImage first = decodeOverHeap({data, size}, 0x00);
    if (first.errorMessage() == nullptr) {
        const RasterImage second = decodeOverHeap({data, size}, 0xA5);
        require(second.format() == first.format());
        for (int y = 0; y < first.height(); ++y) {
            require(std::memcmp(first.row(y), second.row(y), first.width() * bytesPerPixel(first.format())) ==
                    0);
        }
    }
    return 0;
}
}
