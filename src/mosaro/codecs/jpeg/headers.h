/// What the marker segments of a JPEG file have said so far.
#pragma once

#include "mosaro/codecs/jpeg/huffman.h"
#include "mosaro/codecs/jpeg/jpeg_error.h"
#include "mosaro/decoded_pixels.h"

namespace mosaro::jpeg {

inline constexpr int blockSide = 8;
inline constexpr int blockSize = blockSide * blockSide;
inline constexpr int lastCoefficient = blockSize - 1;
inline constexpr int maxComponents = 4;

constexpr int divideRoundingUp(int dividend, int divisor) {
    return (dividend + divisor - 1) / divisor;
}

struct FrameComponent {
    int identifier = 0;
    int blocksAcross = 0; ///< In an MCU: the sampling factors.
    int blocksDown = 0;
    int quantisationTable = 0;
};

struct Frame {
    bool isProgressive = false;
    int width = 0;
    int height = 0;
    int componentCount = 0;
    std::array<FrameComponent, maxComponents> components{};

    /// What follows holds for a frame that passes. Its luma has the largest sampling factors.
    JpegError checkSupport() const;

    const FrameComponent& luma() const { return components[0]; }
    int mcuHeight() const { return blockSide * luma().blocksDown; }
    int mcusPerRow() const { return divideRoundingUp(width, blockSide * luma().blocksAcross); }
    int mcuRows() const { return divideRoundingUp(height, mcuHeight()); }
};

struct ScanComponent {
    int index = 0; ///< In the frame.
    int dcSlot = 0;
    int acSlot = 0;
};

struct Scan {
    int componentCount = 0;
    std::array<ScanComponent, maxComponents> componentList{};
    int spectralStart = 0;
    int spectralEnd = 0;
    int approximationHigh = 0;
    int approximationLow = 0;

    std::span<const ScanComponent> components() const {
        return std::span{componentList}.first(componentCount);
    }
};

/// In zigzag order.
using QuantisationTable = std::array<std::uint16_t, blockSize>;

struct Headers {
    static constexpr int firstAcSlot = 4;

    Frame frame;
    Scan scan;
    int restartInterval = 0; ///< In MCUs; 0 for none.
    Resolution resolution;
    std::array<std::optional<QuantisationTable>, 4> quantisationTables;
    std::array<std::optional<HuffmanTable>, 8> huffmanTables;

    /// Null for a table that is not defined, whatever its number.
    const HuffmanTable* huffmanTable(int slot) const;
    const QuantisationTable* quantisationTableOf(int component) const;

    /// Whether every table that the current scan needs is defined.
    JpegError checkScanTables() const;
};

} // namespace mosaro::jpeg
