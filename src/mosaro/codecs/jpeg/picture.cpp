/*
 * Turns coefficient blocks into finished rows through a workspace that holds a single MCU row.
 * transformBlock writes samples into the plane of the block's component, and finishMcuRow converts
 * those planes to pixels, which has to happen before blocks of the next MCU row overwrite them.
 * Colour always passes through RGBA, from which the smaller formats are made.
 */
#include "mosaro/codecs/jpeg/picture.h"

#include "mosaro/codecs/jpeg/colour.h"
#include "mosaro/scanline.h"

#include <algorithm>

namespace mosaro::jpeg {
namespace {

constexpr int rgbaBytes = bytesPerPixel(PixelFormat::rgba8);

bool hasQuarterSizeChroma(const Frame& frame) {
    return frame.luma().blocksAcross == 2 && frame.luma().blocksDown == 2;
}

} // namespace

// Keeps a reference to the frame, which has to outlive the picture. Allocation can fail, so
// isAllocated has to be asked before any block comes in.
Picture::Picture(const Frame& supportedFrame, PixelFormat outputFormat)
    : frame{supportedFrame}, format{outputFormat}, expandsChroma{hasQuarterSizeChroma(frame)},
      samplePitch{divideRoundingUp(frame.width, colourGroup) * colourGroup},
      rowBytes{static_cast<std::size_t>(frame.width) * bytesPerPixel(format)},
      // RGBA is converted in place, where a row's last group spills into the next row, or this margin.
      pixels{allocateBlock(rowBytes * frame.height + colourGroup * rgbaBytes)},
      workspace{allocateZeroed(samplePitch * (frame.componentCount * frame.mcuHeight() + rgbaBytes))} {}

// The planes lie one after another, so passing the component count itself gives the RGBA row
// behind the last one.
std::uint8_t* Picture::sampleRow(int component, int y) const {
    return &workspace[(component * frame.mcuHeight() + y) * samplePitch];
}

void Picture::transformBlock(const Block& block, BlockPosition position) {
    const auto [component, column, row] = position;
    if (component > 0 && expandsChroma) {
        // A block becomes 16 x 16 samples, so column 3 starts at x = 48. Such chroma has one block
        // row in each MCU row, which is why the row is not needed.
        expandChroma(block, sampleRow(component, 0) + 2 * blockSide * column, samplePitch);
    } else {
        const int rowInMcu = frame.components[component].blocksDown == 2 ? row % 2 : 0;
        inverseDct(block, sampleRow(component, blockSide * rowInMcu) + blockSide * column, samplePitch);
    }
}

void Picture::finishMcuRow(int mcuRow) {
    const int top = mcuRow * frame.mcuHeight();
    // The last MCU row may reach below the picture: at a height of 20 and MCUs of 16, the second
    // one yields 4 rows.
    for (int y = 0; y < std::min(frame.mcuHeight(), frame.height - top); ++y) {
        decodeRow(y, &pixels[(top + y) * rowBytes]);
    }
}

void Picture::decodeRow(int y, std::uint8_t* out) {
    std::uint8_t* const rgbaRow = sampleRow(frame.componentCount, 0);
    if (frame.componentCount == 1) {
        convertRows({PixelFormat::grey8, sampleRow(0, y), 0}, {format, out, 0}, frame.width, 1, rgbaRow);
        return;
    }
    // With luma 1 x 2, two pixel rows share a chroma row: rows 4 and 5 both take chroma row 2.
    const int chromaY = expandsChroma ? y : y / frame.luma().blocksDown;
    const SampleRow samples{sampleRow(0, y), sampleRow(1, chromaY), sampleRow(2, chromaY),
                            !expandsChroma && frame.luma().blocksAcross == 2};
    // What spills past the end of `out` is overwritten by the next row, so rows have to be made
    // from the top down.
    convertToRgba(samples, format == PixelFormat::rgba8 ? out : rgbaRow, frame.width);
    if (format == PixelFormat::rgb8) {
        convertFromIntermediate(PixelFormat::rgba8, rgbaRow, format, out, frame.width);
    } else if (format == PixelFormat::grey8) {
        convertToLuminance(rgbaRow, out, frame.width);
    }
}

} // namespace mosaro::jpeg
