/// Writes ZELK files, for the artwork and the tests. The plug-in itself only reads them.
#pragma once

#include "mosaro/codecs/zelk/zelk.h"

#include <vector>

namespace mosaro {

/// The file for layer 0 of an image that has pixels. 8-bit samples are kept exactly, 16-bit samples
/// by their top ten bits. Throws `std::invalid_argument` for a float format or an unacceptable size.
std::vector<std::uint8_t> encodeZelk(const RasterImage& image,
                                     ZelkCompression compression = ZelkCompression::lz4);

} // namespace mosaro
