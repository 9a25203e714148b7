/// The JPEG decoder: sequential and progressive Huffman files of 8-bit samples, up to 16,384 pixels
/// a side, grey or YCbCr with luma sampled 1 x 1, 2 x 1, 1 x 2 or 2 x 2.
///
/// Data that ends early reads as an end-of-image marker, so a cut file usually gives a picture
/// whose remainder is flat.
#pragma once

#include "mosaro/codecs/jpeg/jpeg_error.h"
#include "mosaro/raster_image.h"
#include "mosaro/stream.h"

namespace mosaro {

inline constexpr int componentsOfFile = -1;

/// Gives grey8, rgb8 or rgba8 for 1, 3 or 4 requested components. A failure leaves `result` alone.
JpegError decodeJpegImage(StreamCallbacks& stream, int requestedComponents, DecodedPixels& result);

void readJpegImage(RasterImage& image, StreamCallbacks& stream, DecodeFlags flags);

} // namespace mosaro
