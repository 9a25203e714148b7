/*
 * Prepares a scan by listing the blocks of one MCU with their tables, and handles the restart
 * markers inside it. The scan header has to be read and its tables checked before a reader is
 * built. Prediction and bit-reading state last from one restart to the next.
 */
#include "mosaro/codecs/jpeg/scan_reader.h"

namespace mosaro::jpeg {

ScanReader::ScanReader(Input& source, const Headers& headers)
    : input{source}, state{source}, mcusPerRow{headers.frame.mcusPerRow()}, rowCount{headers.frame.mcuRows()},
      restartInterval{headers.restartInterval}, mcusBeforeRestart{headers.restartInterval} {
    const Frame& frame = headers.frame;
    const bool isInterleaved = headers.scan.componentCount > 1;
    for (const ScanComponent& component : headers.scan.components()) {
        // A component alone in its scan has one block per MCU, whatever its sampling.
        const int across = isInterleaved ? frame.components[component.index].blocksAcross : 1;
        const int down = isInterleaved ? frame.components[component.index].blocksDown : 1;
        const BlockTables tables{headers.huffmanTable(component.dcSlot),
                                 headers.huffmanTable(component.acSlot),
                                 headers.quantisationTableOf(component.index)};
        for (int i = 0; i < across * down; ++i) {
            // Blocks go left to right, then down: luma 2 x 2 gives (0,0), (1,0), (0,1), (1,1),
            // then one block of each chroma component.
            blocks[blocksPerMcu++] = {{component.index, i % across, i / across}, across, down, tables};
        }
    }
    // Alone in a scan, a component has no blocks outside the picture. Chroma has none anyway.
    if (!isInterleaved && headers.scan.components().front().index == 0) {
        // A width of 20 takes 3 blocks, where two MCUs of 16 would count 4.
        mcusPerRow = divideRoundingUp(frame.width, blockSide);
        rowCount = divideRoundingUp(frame.height, blockSide);
    }
}

bool ScanReader::processRestart() {
    constexpr int searchLimit = 1536;
    constexpr int restartNumbers = 8;
    for (int searched = 1; input.headerByte() != markerPrefix; ++searched) {
        if (searched == searchLimit) {
            return false;
        }
    }
    const int number = static_cast<int>(input.markerAfterPrefix()) - static_cast<int>(Marker::firstRestart);
    // Another kind of marker gives a number outside 0 to 7, so it fails here as well.
    if (number != nextRestartNumber) {
        return false;
    }
    nextRestartNumber = (number + 1) % restartNumbers;
    mcusBeforeRestart = restartInterval - 1; // The MCU that is due counts.
    state = ScanState{input};
    return true;
}

} // namespace mosaro::jpeg
