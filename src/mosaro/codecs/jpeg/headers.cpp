/*
 * Checks that a frame and its scan can be decoded, and looks up the tables they name. Table
 * numbers go through findTable, which treats one beyond the array like an undefined table, so that
 * a bad number in the file ends as an error instead of a read outside the array.
 */
#include "mosaro/codecs/jpeg/headers.h"

namespace mosaro::jpeg {
namespace {

template <typename Table, std::size_t count>
const Table* findTable(const std::array<std::optional<Table>, count>& tables, int index) {
    return index < std::ssize(tables) && tables[index] ? &*tables[index] : nullptr;
}

} // namespace

JpegError Frame::checkSupport() const {
    if (componentCount != 1 && componentCount != 3) {
        return JpegError::unsupportedComponentCount;
    }
    for (int i = 0; i < componentCount; ++i) {
        // Only the luma of a colour frame may have factors of 2, in either direction; chroma and a
        // lone component must have 1.
        const int largestFactor = i == 0 && componentCount == 3 ? 2 : 1;
        for (const int factor : {components[i].blocksAcross, components[i].blocksDown}) {
            if (factor < 1 || factor > largestFactor) {
                return JpegError::unsupportedSampling;
            }
        }
    }
    return JpegError::none;
}

const HuffmanTable* Headers::huffmanTable(int slot) const {
    return findTable(huffmanTables, slot);
}

const QuantisationTable* Headers::quantisationTableOf(int component) const {
    return findTable(quantisationTables, frame.components[component].quantisationTable);
}

JpegError Headers::checkScanTables() const {
    for (const ScanComponent& component : scan.components()) {
        // A scan needs only the tables for its own range: 0 to 0 needs no AC table, 1 to 5 no DC
        // table, and 0 to 63 both.
        if ((scan.spectralStart == 0 && huffmanTable(component.dcSlot) == nullptr) ||
            (scan.spectralEnd > 0 && huffmanTable(component.acSlot) == nullptr)) {
            return JpegError::undefinedHuffmanTable;
        }
    }
    for (const ScanComponent& component : scan.components()) {
        if (quantisationTableOf(component.index) == nullptr) {
            return JpegError::undefinedQuantisationTable;
        }
    }
    return JpegError::none;
}

} // namespace mosaro::jpeg
