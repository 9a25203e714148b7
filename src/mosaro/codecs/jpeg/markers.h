/// Reads the marker segments of a JPEG file into `Headers`.
#pragma once

#include "mosaro/codecs/jpeg/headers.h"

namespace mosaro::jpeg {

class MarkerParser {
public:
    explicit MarkerParser(Input& source) : input{source} {}

    /// From the start of the file to the end of the frame header.
    JpegError readHeaders();

    /// Reads tables and metadata up to the next marker that starts or ends an image, frame or scan.
    JpegError parseMarkers(Marker& found);

    /// To be called after the start-of-scan marker.
    JpegError readScanHeader();

    const Headers& headers() const { return known; }

private:
    bool findStartOfImage();
    Marker nextMarker();
    JpegError readSegment(Marker marker);
    JpegError readFrameHeader();
    JpegError readHuffmanTables(int bytesLeft);
    JpegError readQuantisationTables(int bytesLeft);

    Input& input;
    Headers known;
};

} // namespace mosaro::jpeg
