/// The resolution that JFIF (APP0) and Exif (APP1) segments state.
///
/// Each reader takes the `size` bytes after the segment's length, and changes only what they settle.
#pragma once

#include "mosaro/codecs/jpeg/input.h"
#include "mosaro/codecs/jpeg/jpeg_error.h"
#include "mosaro/decoded_pixels.h"

namespace mosaro::jpeg {

JpegError readJfifSegment(Input& input, int size, Resolution& resolution);
JpegError readExifSegment(Input& input, int size, Resolution& resolution);

} // namespace mosaro::jpeg
