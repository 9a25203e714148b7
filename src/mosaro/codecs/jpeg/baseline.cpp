/*
 * Decodes a picture from one scan that holds all its components, transforming each block as soon
 * as it is read. decodeBaseline parses up to the scan header and checks it, then ScanReader goes
 * through the MCU rows and calls decodeBlock for the blocks. The markers behind the scan are
 * parsed last, and an error among them fails the decoding too.
 */
#include "mosaro/codecs/jpeg/frame_decoders.h"

namespace mosaro::jpeg {
namespace {

/// Anything else would leave part of the picture unwritten.
bool holdsEveryComponentOnce(const Headers& headers) {
    int present = 0;
    for (const ScanComponent& component : headers.scan.components()) {
        present |= 1 << component.index;
    }
    // Three components need the mask 1 | 2 | 4 = 7. The count alone is not enough: the indices 0,
    // 1, 1 are three as well, but give 3.
    const int count = headers.frame.componentCount;
    return headers.scan.componentCount == count && present == (1 << count) - 1;
}

bool startBaseline(MarkerParser& parser) {
    Marker marker{};
    return !failed(parser.parseMarkers(marker)) && marker == Marker::startOfScan &&
           !failed(parser.readScanHeader()) && !failed(parser.headers().checkScanTables()) &&
           holdsEveryComponentOnce(parser.headers());
}

bool decodeAc(EntropyReader& source, const BlockTables& tables, Block& block) {
    constexpr int sixteenZeros = 0xF0;
    EntropyReader reader = source;
    int k = 1;
    while (k < blockSize) {
        const auto [symbol, value] = reader.decodeSymbolWithExtra(*tables.ac);
        // Any symbol without extra bits ends the block, except 0xF0, which goes on.
        if ((symbol & 15) == 0 && symbol != sixteenZeros) {
            break;
        }
        // Sixteen zeros are fifteen, and then a coefficient whose value is zero.
        k += symbol >> 4;
        // A run can lead out of the block: k = 60 and a run of 5 give 65. This must be caught
        // before k indexes the block.
        if (k > lastCoefficient) {
            return false;
        }
        block.dequantise(k++, static_cast<std::uint32_t>(value), *tables.quantisation);
    }
    // One past the last coefficient read, so 1 for a block with nothing but DC.
    block.count = k;
    source = reader;
    return true;
}

} // namespace

JpegError decodeBaseline(Input& input, MarkerParser& parser, Picture& picture) {
    if (!startBaseline(parser)) {
        return JpegError::noUsableScan;
    }
    const auto decodeBlock = [&picture](ScanState& state, const BlockTables& tables, BlockPosition position) {
        Block block;
        if (!state.decodeDc(*tables.dc, position.component) || !decodeAc(state.reader, tables, block)) {
            return false;
        }
        block.dequantise(0, state.lastDc[position.component], *tables.quantisation);
        picture.transformBlock(block, position);
        return true;
    };
    ScanReader scan{input, parser.headers()};
    for (int mcuRow = 0; mcuRow < scan.mcuRows(); ++mcuRow) {
        if (const JpegError error = scan.decodeMcuRow(mcuRow, decodeBlock); failed(error)) {
            return error;
        }
        picture.finishMcuRow(mcuRow);
    }
    Marker afterScan{};
    return parser.parseMarkers(afterScan);
}

} // namespace mosaro::jpeg
