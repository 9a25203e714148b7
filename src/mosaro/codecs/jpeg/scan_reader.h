/// The walk through one scan: its MCUs, their blocks, the restart markers between them, and the
/// state that a restart clears.
#pragma once

#include "mosaro/codecs/jpeg/headers.h"

namespace mosaro::jpeg {

/// A block of a component, counted from the picture's top-left corner.
struct BlockPosition {
    int component;
    int column;
    int row;
};

/// What a component of a scan is decoded with. A table that the scan does not need may be null.
struct BlockTables {
    const HuffmanTable* dc;
    const HuffmanTable* ac;
    const QuantisationTable* quantisation;
};

struct ScanState {
    explicit ScanState(Input& input) : reader{input} {}

    /// Adds the next DC difference to the component's `lastDc`. False for a symbol that is no size.
    bool decodeDc(const HuffmanTable& table, int component) {
        const auto [size, difference] = reader.decodeSymbolWithExtra(table);
        lastDc[component] += static_cast<std::uint32_t>(difference);
        return size <= 15;
    }

    EntropyReader reader;
    std::array<std::uint32_t, maxComponents> lastDc{}; ///< Unsigned, so that hostile sums wrap.
    int endOfBandRun = 0;
};

class ScanReader {
public:
    /// For the scan whose header was read last.
    ScanReader(Input& source, const Headers& headers);

    int mcuRows() const { return rowCount; }

    /// Calls `decodeBlock(state, tables, position)` for each block; it answers false for corrupt data.
    template <typename DecodeBlock>
    JpegError decodeMcuRow(int mcuRow, DecodeBlock decodeBlock) {
        for (int mcu = 0; mcu < mcusPerRow; ++mcu) {
            if (restartInterval != 0 && mcusBeforeRestart-- == 0 && !processRestart()) {
                return JpegError::badRestartMarker;
            }
            for (const McuBlock& block : std::span{blocks}.first(blocksPerMcu)) {
                const BlockPosition position{block.inMcu.component, mcu * block.across + block.inMcu.column,
                                             mcuRow * block.down + block.inMcu.row};
                if (!decodeBlock(state, block.tables, position)) {
                    return JpegError::corruptData;
                }
            }
        }
        return JpegError::none;
    }

private:
    struct McuBlock {
        BlockPosition inMcu;
        int across; ///< The component's blocks in an MCU.
        int down;
        BlockTables tables;
    };

    bool processRestart();

    Input& input;
    ScanState state;
    std::array<McuBlock, 4 * maxComponents> blocks{};
    int blocksPerMcu = 0;
    int mcusPerRow;
    int rowCount;
    int restartInterval;
    int mcusBeforeRestart;
    int nextRestartNumber = 0;
};

} // namespace mosaro::jpeg
