/*
 * Collects what the marker segments state in one `Headers` record, which the decoders read by
 * reference. readHeaders comes first: it finds the start of the image, takes in tables and
 * metadata up to a structural marker, and reads the frame header. From then on, parseMarkers runs
 * up to the next structural marker, and readScanHeader follows when that marker starts a scan.
 * Tables and the restart interval stay in the record from scan to scan until a later segment
 * replaces them. An error stops the reading where it is and leaves what was already stored.
 */
#include "mosaro/codecs/jpeg/markers.h"

#include "mosaro/codecs/jpeg/metadata.h"

#include <algorithm>
#include <numeric>

namespace mosaro::jpeg {
namespace {

constexpr int maxSide = 16'384;
// Counts the bytes tried after the first two, so the image may begin at offset 4095 at the latest.
constexpr int maxJunkBeforeImage = 4095;

/// A segment's length counts its own two bytes.
constexpr int lengthSize = 2;

struct Nibbles {
    int high;
    int low;
};

// Several header bytes pack two four-bit fields: 0x21 gives high 2 and low 1.
Nibbles split(std::uint8_t byte) {
    return {byte >> 4, byte & 15};
}

constexpr int withPrefix(Marker marker) {
    return markerPrefix << 8 | static_cast<int>(marker);
}

// Restart markers and TEM have no length word. Passed to readSegment, they would have the bytes
// after them taken for a size.
bool isStray(Marker marker) {
    return marker == Marker::temporary || marker == Marker::extension ||
           (marker >= Marker::firstRestart && marker <= Marker::lastRestart);
}

/// Among markers that are not stray.
bool isStructural(Marker marker) {
    // Start-of-image and end-of-image lie inside this range too, so they also stop parseMarkers.
    // The two table segments lie inside it as well and have to be left out, or readSegment would
    // never get them.
    return marker >= Marker::baselineFrame && marker <= Marker::startOfScan &&
           marker != Marker::huffmanTables && marker != Marker::arithmeticConditioning;
}

} // namespace

JpegError MarkerParser::readHeaders() {
    if (!findStartOfImage()) {
        return JpegError::noStartOfImage;
    }
    Marker marker{};
    if (const JpegError error = parseMarkers(marker); failed(error)) {
        return error;
    }
    // Set before the frame type is judged, because readScanHeader and the choice of decoder depend
    // on it later.
    known.frame.isProgressive = marker == Marker::progressiveFrame;
    // The supported frame types have the lowest values among structural markers, so one comparison
    // covers them. A scan or an end of image that comes before any frame falls through to the last
    // line.
    if (marker <= Marker::progressiveFrame) {
        return readFrameHeader();
    }
    return marker == Marker::arithmeticFrame ? JpegError::arithmeticCoding : JpegError::unsupportedFrameType;
}

bool MarkerParser::findStartOfImage() {
    int pair = input.headerWord();
    if (pair == withPrefix(Marker::startOfImage)) {
        return true;
    }
    for (int i = 0; i < maxJunkBeforeImage && pair != withPrefix(Marker::endOfImage); ++i) {
        // Slides a two-byte window forward by one byte, so a marker is found at odd and even
        // offsets alike.
        pair = (pair & 0xFF) << 8 | input.headerByte();
        if (pair == withPrefix(Marker::startOfImage)) {
            // After junk, a matching pair alone could be chance, so what follows it is tested too.
            // A negative answer ends the search instead of resuming it.
            return input.isAtMarker();
        }
    }
    return false;
}

// Passes over whatever stands before the next marker, such as entropy-coded bytes that a scan left
// unread. FF 00 is a data byte of FF and not a marker, so the search goes on after it.
Marker MarkerParser::nextMarker() {
    constexpr Marker stuffedByte{0};
    Marker marker = stuffedByte;
    while (marker == stuffedByte) {
        if (input.headerByte() == markerPrefix) {
            marker = input.markerAfterPrefix();
        }
    }
    return marker;
}

JpegError MarkerParser::parseMarkers(Marker& found) {
    for (;;) {
        found = nextMarker();
        // Has to come before isStructural, whose range also contains the stray markers.
        if (isStray(found)) {
            return JpegError::strayMarker;
        }
        if (isStructural(found)) {
            return JpegError::none;
        }
        if (const JpegError error = readSegment(found); failed(error)) {
            return error;
        }
    }
}

JpegError MarkerParser::readSegment(Marker marker) {
    // A length word of 0 or 1 makes this negative, so each segment kind has to cope with sizes
    // down to -2.
    const int size = input.headerWord() - lengthSize;
    switch (marker) {
    case Marker::huffmanTables: return readHuffmanTables(size);
    case Marker::quantisationTables: return readQuantisationTables(size);
    case Marker::arithmeticConditioning: return JpegError::arithmeticCoding;
    case Marker::jfif: return readJfifSegment(input, size, known.resolution);
    case Marker::exif: return readExifSegment(input, size, known.resolution);
    case Marker::restartInterval:
        known.restartInterval = input.headerWord();
        return size == 2 ? JpegError::none : JpegError::badRestartLength;
    default: break;
    }
    input.skip(size);
    return size >= 0 ? JpegError::none : JpegError::badSegmentLength;
}

JpegError MarkerParser::readHuffmanTables(int bytesLeft) {
    while (bytesLeft > 0) {
        const auto [tableClass, number] = split(input.headerByte());
        HuffmanTable::CodeCounts counts{};
        input.read(counts);
        const int symbolCount = std::accumulate(counts.begin(), counts.end(), 0);
        // Sixteen counts of up to 255 can add up to 4080. The test has to come before the span
        // below is cut from a fixed array.
        if (symbolCount > HuffmanTable::maxSymbols) {
            return JpegError::badHuffmanCounts;
        }
        std::array<std::uint8_t, HuffmanTable::maxSymbols> room{};
        const auto symbols = std::span{room}.first(symbolCount);
        input.read(symbols);
        // One byte of class and number, sixteen counts, then the symbols: a table of 12 symbols
        // takes 29 bytes. A segment may hold several tables, and their sizes have to add up to it
        // exactly.
        bytesLeft -= 1 + HuffmanTable::longestCode + symbolCount;
        if (bytesLeft < 0) {
            break;
        }
        // DC and AC tables share one array, with AC tables from firstAcSlot on. readScanHeader
        // forms its slots by the same rule.
        const int slot = number + (tableClass & 1) * Headers::firstAcSlot;
        if (slot >= std::ssize(known.huffmanTables)) {
            return JpegError::badHuffmanSlot;
        }
        known.huffmanTables[slot] = HuffmanTable::buildHuffmanTable(counts, symbols);
        if (!known.huffmanTables[slot]) {
            return JpegError::badHuffmanCounts;
        }
    }
    return bytesLeft == 0 ? JpegError::none : JpegError::badHuffmanLength;
}

JpegError MarkerParser::readQuantisationTables(int bytesLeft) {
    // Tested apart from the loop, which a negative size would skip, so that it is reported as a
    // bad length and not as a short segment.
    if (bytesLeft < 0) {
        return JpegError::badQuantisationLength;
    }
    while (bytesLeft > 0) {
        const auto [precision, number] = split(input.headerByte());
        if (number >= std::ssize(known.quantisationTables)) {
            return JpegError::badQuantisationNumber;
        }
        QuantisationTable table{};
        for (std::uint16_t& step : table) {
            step = static_cast<std::uint16_t>(precision != 0 ? input.headerWord() : input.headerByte());
        }
        known.quantisationTables[number] = table;
        // A table takes 65 bytes with 8-bit steps and 129 with 16-bit steps. A size of 67 leaves 2
        // after the first table and -63 after the second, which is refused below.
        bytesLeft -= 1 + blockSize * (precision != 0 ? 2 : 1);
    }
    return bytesLeft == 0 ? JpegError::none : JpegError::shortQuantisationSegment;
}

JpegError MarkerParser::readFrameHeader() {
    Frame& frame = known.frame;
    const int length = input.headerWord();
    const int precision = input.headerByte();
    frame.height = input.headerWord();
    frame.width = input.headerWord();
    frame.componentCount = input.headerByte();
    if (precision != 8) {
        return JpegError::badPrecision;
    }
    if (frame.height < 1 || frame.height > maxSide) {
        return JpegError::badHeight;
    }
    if (frame.width < 1 || frame.width > maxSide) {
        return JpegError::badWidth;
    }
    // The loop below fills a fixed array, so the count has to be checked before it.
    if (frame.componentCount > maxComponents) {
        return JpegError::tooManyComponents;
    }
    // Eight fixed bytes and three for each component: 11 for grey, 17 for three components.
    if (length != 3 * frame.componentCount + 8) {
        return JpegError::badFrameLength;
    }
    for (FrameComponent& component : std::span{frame.components}.first(frame.componentCount)) {
        const int identifier = input.headerByte();
        const auto [across, down] = split(input.headerByte());
        component = {identifier, across, down, input.headerByte()};
    }
    return JpegError::none;
}

JpegError MarkerParser::readScanHeader() {
    Scan& scan = known.scan;
    const int length = input.headerWord();
    scan.componentCount = input.headerByte();
    // Six fixed bytes and two for each component: 8 for one component, 12 for three.
    if (scan.componentCount < 1 || scan.componentCount > maxComponents ||
        length != 2 * scan.componentCount + 6) {
        return JpegError::badScanLength;
    }
    const auto candidates = std::span{known.frame.components}.first(known.frame.componentCount);
    for (ScanComponent& component : std::span{scan.componentList}.first(scan.componentCount)) {
        const auto match = std::ranges::find(candidates, input.headerByte(), &FrameComponent::identifier);
        if (match == candidates.end()) {
            return JpegError::unknownScanComponent;
        }
        const auto [dcTable, acTable] = split(input.headerByte());
        // Stores the component's place in the frame, not its identifier, so that later code can
        // index arrays with it. The table numbers are still unchecked here; that is the task of
        // checkScanTables.
        component = {static_cast<int>(match - candidates.begin()), dcTable, Headers::firstAcSlot + acTable};
    }
    const int start = input.headerByte();
    const int end = input.headerByte();
    const auto [high, low] = split(input.headerByte());
    // A sequential scan covers the whole block whatever these bytes say, so odd values in them do
    // not refuse the file.
    scan.spectralStart = known.frame.isProgressive ? start : 0;
    scan.spectralEnd = known.frame.isProgressive ? end : lastCoefficient;
    scan.approximationHigh = high;
    scan.approximationLow = low;
    return JpegError::none;
}

} // namespace mosaro::jpeg
