/// The file formats that the library knows, and how it tells them apart.
#pragma once

#include "mosaro/raster_image.h"
#include "mosaro/stream.h"

#include <array>

namespace mosaro {

struct CodecEntry {
    const char* formatName;
    const char* fileExtensions;
    const char* mimeType;

    /// Fills the image or leaves a message on it. Null for a format that is only recognised.
    void (*readImage)(RasterImage&, StreamCallbacks&, DecodeFlags);

    /// Answers whether every byte was written. Null for a format that cannot be written.
    bool (*writeImage)(const RasterImage&, StreamCallbacks&, int options);

    /// Leaves the stream where it was.
    bool (*matchesSignature)(StreamCallbacks&);
};

extern const std::array<CodecEntry, 8> codecTable;

/// The row of the format whose signature stands at the stream's position, or null.
const CodecEntry* probeFormat(StreamCallbacks& stream);

} // namespace mosaro
