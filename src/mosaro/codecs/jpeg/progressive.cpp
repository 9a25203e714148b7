/*
 * Decodes progressive frames, in which each scan supplies a band of coefficients or one more bit
 * of them. CoefficientArrays keeps the whole frame from scan to scan, while ScanState carries the
 * DC predictions and the end-of-band run from block to block within a scan. startProgressive takes
 * scans until the image ends, and decodeScan checks each one before ScanReader hands its blocks to
 * BlockDecoder. Only then are the coefficients dequantised and passed to the picture, one MCU row
 * after another.
 */
#include "mosaro/codecs/jpeg/frame_decoders.h"

#include <algorithm>

namespace mosaro::jpeg {
namespace {

constexpr int maxApproximationShift = 13;
// With no value, a run of 15 stands for sixteen zeros. Shorter runs without a value start an
// end-of-band run instead.
constexpr int longestZeroRun = 15;

/// Quantised, and in zigzag order.
using Coefficients = std::array<std::int16_t, blockSize>;

/// The coefficients of every block of the frame's MCUs.
class CoefficientArrays {
public:
    // Lays the components out one after another. With 10 x 5 MCUs and luma 2 x 2, luma has 20 x 10
    // blocks, so chroma starts at blocks 200 and 250.
    explicit CoefficientArrays(const Frame& frame) {
        std::size_t total = 0;
        for (int i = 0; i < frame.componentCount; ++i) {
            firstBlock[i] = total;
            blocksPerRow[i] = frame.mcusPerRow() * frame.components[i].blocksAcross;
            total += blocksPerRow[i] * frame.mcuRows() * frame.components[i].blocksDown;
        }
        // The zeros are needed: scans store only nonzero values, refinement tells new coefficients
        // from old by them, and blocks that no scan reaches stay flat.
        blocks = allocateZeroed<Coefficients>(total);
    }

    bool isAllocated() const { return blocks != nullptr; }

    // Column and row count this component's blocks over the whole frame, not within an MCU.
    Coefficients& at(BlockPosition position) const {
        const auto [component, column, row] = position;
        return blocks[firstBlock[component] + row * blocksPerRow[component] + column];
    }

private:
    HeapArray<Coefficients> blocks;
    std::array<std::size_t, maxComponents> firstBlock{};
    std::array<std::size_t, maxComponents> blocksPerRow{};
};

/// One block's share of a scan. The four decoders answer false for corrupt data.
struct BlockDecoder {
    const Scan& scan;
    ScanState& state;
    const BlockTables& tables;
    Coefficients& block;

    bool decode(int component) {
        // A high approximation of 0 marks the first pass over a band; other values mark a
        // refinement. A scan that starts at 0 holds DC alone, which checkProgression ensures.
        const bool isFirst = scan.approximationHigh == 0;
        if (scan.spectralStart == 0) {
            return isFirst ? decodeDcFirst(component) : decodeDcRefinement();
        }
        return isFirst ? decodeAcFirst() : decodeAcRefinement();
    }

    // Shifting as unsigned keeps the sign bits intact: -3 at a shift of 2 becomes -12.
    std::int16_t shifted(std::uint32_t value) const {
        return static_cast<std::int16_t>(value << scan.approximationLow);
    }

    /// The run counts the current block.
    void startEndOfBandRun(int sizeLog2) {
        // A size of 3 with the bits 101 gives 8 + 5 = 13 blocks, and a size of 0 gives this block
        // alone.
        state.endOfBandRun = (1 << sizeLog2) + state.reader.entropyBits(sizeLog2);
    }

    bool decodeDcFirst(int component) {
        const bool valid = state.decodeDc(*tables.dc, component);
        // The prediction stays in unshifted units; only the stored coefficient is scaled.
        block[0] = shifted(state.lastDc[component]);
        return valid;
    }

    bool decodeDcRefinement() {
        // Adding the bit with OR also works for negative values in two's complement: -4 with a bit
        // of 1 becomes -3.
        block[0] = static_cast<std::int16_t>(block[0] | shifted(state.reader.entropyBits(1)));
        return true;
    }

    bool decodeAcFirst() {
        // Within an end-of-band run the loop is not entered, and the block only counts the run
        // down.
        for (int k = scan.spectralStart; k <= scan.spectralEnd && state.endOfBandRun == 0; ++k) {
            const auto [symbol, value] = state.reader.decodeSymbolWithExtra(*tables.ac);
            const int zeros = symbol >> 4;
            if (value == 0 && zeros != longestZeroRun) {
                startEndOfBandRun(zeros);
                break;
            }
            // The loop's own step passes the coefficient itself. From k = 1, a run of 3 stores at
            // 4 and goes on at 5; a run of 15 without a value moves on by sixteen.
            k += zeros;
            // Keeps a run in corrupt data from storing past the end of the block.
            if (k > lastCoefficient) {
                return false;
            }
            if (value != 0) {
                block[k] = shifted(value);
            }
        }
        // The run includes the block that started it. Without a run the count stays at 0.
        state.endOfBandRun = std::max(state.endOfBandRun - 1, 0);
        return true;
    }

    bool decodeAcRefinement() {
        int k = scan.spectralStart;
        for (; k <= scan.spectralEnd && state.endOfBandRun == 0; ++k) {
            const auto [symbol, value] = state.reader.decodeSymbolWithExtra(*tables.ac);
            const int zeros = symbol >> 4;
            // A coefficient that first appears in a refinement is one unit of the current bit,
            // plus or minus, so a size above 1 is corrupt.
            if ((symbol & 15) > 1) {
                return false;
            }
            if (value == 0 && zeros != longestZeroRun) {
                startEndOfBandRun(zeros);
                break;
            }
            k = refineAndPassZeros(k, zeros);
            if (k <= scan.spectralEnd) {
                // The place holds a zero, so storing the 0 of a sixteen-zero run changes nothing.
                block[k] = shifted(value);
            }
        }
        if (state.endOfBandRun > 0) {
            // Blocks in a run add no coefficients, but those they have still get correction bits.
            // No band has blockSize zeros to use up, so this goes to its end, starting from where
            // the symbols stopped.
            refineAndPassZeros(k, blockSize);
            --state.endOfBandRun;
        }
        return true;
    }

    /// Gives each nonzero coefficient on the way its correction bit. Answers the place of the zero
    /// that follows `zeros` others, or the end of the band.
    int refineAndPassZeros(int k, int zeros) {
        const int bit = 1 << scan.approximationLow;
        // Only zeros use up the count. For 5, 0, 0, 7, 0 and a count of 2, the first four are
        // passed and the answer is the place of the last.
        for (; k <= scan.spectralEnd && (block[k] != 0 || zeros-- > 0); ++k) {
            // The correction bit has to be read for each nonzero coefficient, even one that has
            // the bit already, or the reader would lose its place. The correction leads away from
            // zero: -6 becomes -7 at a shift of 0.
            if (block[k] != 0 && state.reader.entropyBits(1) != 0 && (block[k] & bit) == 0) {
                block[k] = static_cast<std::int16_t>(block[k] + (block[k] > 0 ? bit : -bit));
            }
        }
        return k;
    }
};

JpegError checkProgression(const Scan& scan) {
    // DC has to come alone in its band, but may cover several components. An AC band belongs to a
    // single component.
    const bool fitsKind = scan.spectralStart == 0 ? scan.spectralEnd == 0 : scan.componentCount == 1;
    if (scan.spectralEnd < scan.spectralStart || scan.spectralEnd > lastCoefficient || !fitsKind) {
        return JpegError::badSpectralSelection;
    }
    // Each refinement lowers the shift by exactly one, for example from 2 to 1. The field can hold
    // up to 15, hence the upper bound.
    if ((scan.approximationHigh != 0 && scan.approximationHigh != scan.approximationLow + 1) ||
        scan.approximationLow > maxApproximationShift) {
        return JpegError::badSuccessiveApproximation;
    }
    return JpegError::none;
}

JpegError decodeScan(Input& input, MarkerParser& parser, const CoefficientArrays& arrays) {
    const Headers& headers = parser.headers();
    if (const JpegError error = parser.readScanHeader(); failed(error)) {
        return error;
    }
    // These checks have to precede ScanReader, which looks up tables by the slots that the scan
    // header gave.
    for (const JpegError error : {checkProgression(headers.scan), headers.checkScanTables()}) {
        if (failed(error)) {
            return error;
        }
    }
    const auto decodeBlock = [&](ScanState& state, const BlockTables& tables, BlockPosition position) {
        return BlockDecoder{headers.scan, state, tables, arrays.at(position)}.decode(position.component);
    };
    ScanReader scan{input, headers};
    JpegError error = JpegError::none;
    for (int mcuRow = 0; mcuRow < scan.mcuRows() && !failed(error); ++mcuRow) {
        error = scan.decodeMcuRow(mcuRow, decodeBlock);
    }
    return error;
}

/// Decodes every scan up to the end of the image.
JpegError startProgressive(Input& input, MarkerParser& parser, const CoefficientArrays& arrays) {
    // Ten bytes of a file buy a pass over the whole picture. A valid file sends each coefficient at
    // most once for every shift, so no more than that is worked through.
    const Headers& headers = parser.headers();
    // Three components have 3 x 64 x 14 = 2688. A DC scan of all three uses 3 of them, and a scan
    // of coefficients 1 to 63 uses 63.
    int coefficientsLeft = headers.frame.componentCount * blockSize * (maxApproximationShift + 1);
    // Zero still passes, so that a file which uses up the allowance exactly can reach its end
    // marker.
    while (coefficientsLeft >= 0) {
        Marker marker{};
        if (const JpegError error = parser.parseMarkers(marker); failed(error)) {
            return error;
        }
        if (marker != Marker::startOfScan) {
            return marker == Marker::endOfImage ? JpegError::none : JpegError::noUsableScan;
        }
        if (const JpegError error = decodeScan(input, parser, arrays); failed(error)) {
            return error;
        }
        const Scan& scan = headers.scan;
        coefficientsLeft -= scan.componentCount * (scan.spectralEnd - scan.spectralStart + 1);
    }
    return JpegError::badSuccessiveApproximation;
}

Block dequantise(const Coefficients& coefficients, const QuantisationTable& table) {
    Block block;
    block.count = blockSize;
    // Drops the zeros at the end: if the last nonzero coefficient is at 5, the count is 6. An
    // all-zero block keeps a count of 1.
    while (block.count > 1 && coefficients[block.count - 1] == 0) {
        --block.count;
    }
    for (int k = 0; k < block.count; ++k) {
        block.dequantise(k, coefficients[k], table);
    }
    return block;
}

void loadProgressiveRow(const Headers& headers, const CoefficientArrays& arrays, int mcuRow,
                        Picture& picture) {
    const Frame& frame = headers.frame;
    for (int component = 0; component < frame.componentCount; ++component) {
        // decodeProgressive has checked this pointer. The tables are those in force after the last
        // scan, since dequantising waits until then.
        const QuantisationTable& table = *headers.quantisationTableOf(component);
        const int columns = frame.mcusPerRow() * frame.components[component].blocksAcross;
        const int rows = frame.components[component].blocksDown;
        // With two block rows per MCU, MCU row 3 covers rows 6 and 7. Blocks that only fill up an
        // MCU are included.
        for (int row = mcuRow * rows; row < (mcuRow + 1) * rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const BlockPosition position{component, column, row};
                picture.transformBlock(dequantise(arrays.at(position), table), position);
            }
        }
    }
}

} // namespace

JpegError decodeProgressive(Input& input, MarkerParser& parser, Picture& picture) {
    const Headers& headers = parser.headers();
    const CoefficientArrays arrays{headers.frame};
    if (!arrays.isAllocated()) {
        return JpegError::outOfMemory;
    }
    if (const JpegError error = startProgressive(input, parser, arrays); failed(error)) {
        return error;
    }
    // A component that no scan named has not had its table checked.
    for (int component = 0; component < headers.frame.componentCount; ++component) {
        if (headers.quantisationTableOf(component) == nullptr) {
            return JpegError::undefinedQuantisationTable;
        }
    }
    for (int mcuRow = 0; mcuRow < headers.frame.mcuRows(); ++mcuRow) {
        loadProgressiveRow(headers, arrays, mcuRow, picture);
        picture.finishMcuRow(mcuRow);
    }
    return JpegError::none;
}

} // namespace mosaro::jpeg
