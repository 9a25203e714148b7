/// The output end of the decoder: takes the blocks of one MCU row at a time, in any order, and
/// turns them into rows of pixels.
#pragma once

#include "mosaro/codecs/jpeg/scan_reader.h"
#include "mosaro/codecs/jpeg/transform.h"

namespace mosaro::jpeg {

class Picture {
public:
    /// `outputFormat` is grey8, rgb8 or rgba8.
    Picture(const Frame& supportedFrame, PixelFormat outputFormat);

    bool isAllocated() const { return pixels && workspace; }

    void transformBlock(const Block& block, BlockPosition position);

    /// To be called for each MCU row from the top, once all its blocks are in.
    void finishMcuRow(int mcuRow);

    HeapBlock takePixels() { return std::move(pixels); }

private:
    std::uint8_t* sampleRow(int component, int y) const;
    void decodeRow(int y, std::uint8_t* out);

    const Frame& frame;
    PixelFormat format;
    bool expandsChroma; ///< With luma 2 x 2, chroma leaves its transform at full resolution.
    int samplePitch;
    std::size_t rowBytes;
    HeapBlock pixels;
    HeapBlock workspace; ///< An MCU row of samples for each component, then one row of RGBA.
};

} // namespace mosaro::jpeg
