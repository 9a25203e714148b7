/*
 * Decodes a JPEG stream to pixels with the requested number of components and passes them to a
 * RasterImage. decodeJpegImage reads the headers, checks the frame and allocates the picture
 * before the frame's type selects the decoder. The result is assigned only at the very end, so an
 * error leaves it untouched.
 */
#include "mosaro/codecs/jpeg/jpeg.h"

#include "mosaro/codecs/jpeg/frame_decoders.h"

#include <tuple>

namespace mosaro {
namespace {

bool isProducible(int components) {
    return components == 1 || components == 3 || components == 4;
}

} // namespace

JpegError decodeJpegImage(StreamCallbacks& stream, int requestedComponents, DecodedPixels& result) {
    if (requestedComponents != componentsOfFile && !isProducible(requestedComponents)) {
        return JpegError::unsupportedRequest;
    }
    jpeg::Input input{stream};
    jpeg::MarkerParser parser{input};
    if (const JpegError error = parser.readHeaders(); failed(error)) {
        return error;
    }
    const jpeg::Frame& frame = parser.headers().frame;
    // Has to come before the picture is made: the frame's MCU counts divide by the luma factors,
    // which may be 0 until this check has passed.
    if (const JpegError error = frame.checkSupport(); failed(error)) {
        return error;
    }
    const int components =
        requestedComponents == componentsOfFile ? frame.componentCount : requestedComponents;
    const PixelFormat format = makePixelFormat(components, SampleDepth::bits8);
    jpeg::Picture picture{frame, format};
    if (!picture.isAllocated()) {
        return JpegError::outOfMemory;
    }
    const auto decode = frame.isProgressive ? jpeg::decodeProgressive : jpeg::decodeBaseline;
    if (const JpegError error = decode(input, parser, picture); failed(error)) {
        return error;
    }
    result = {picture.takePixels(), format, frame.width, frame.height, parser.headers().resolution};
    return JpegError::none;
}

void readJpegImage(RasterImage& image, StreamCallbacks& stream, DecodeFlags flags) {
    if (isContradictory(flags)) {
        image.setError(messages::invalidFlags);
        return;
    }
    const int requested = requestedChannelCount(flags);
    DecodedPixels decoded;
    // A count that cannot be produced, such as 2, falls back to the file's own. After an error
    // `decoded` is still as constructed, and adopt() receives it in that state.
    std::ignore = decodeJpegImage(stream, isProducible(requested) ? requested : componentsOfFile, decoded);
    image.adopt(std::move(decoded), flags);
}

} // namespace mosaro
