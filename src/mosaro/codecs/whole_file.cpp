/*
 * Measures the stream by seeking to its end, rewinds, reads it into a heap block and lets `decode`
 * work on that. The block lives only until the return, so the decoded pixels must not point into
 * it.
 */
#include "mosaro/codecs/whole_file.h"

namespace mosaro {

void readWholeFile(RasterImage& image, StreamCallbacks& stream, DecodeFlags flags, WholeFileDecoder decode) {
    const std::int32_t end = stream.seekTo(0, SeekOrigin::end) ? stream.tellPosition() : -1;
    if (end < 0 || !stream.seekTo(0, SeekOrigin::start)) {
        image.setError(messages::readFailed);
        return;
    }
    const auto size = static_cast<std::size_t>(end);
    const HeapBlock file = allocateBlock(size);
    if (!file) {
        image.setError(messages::readAllocationFailed);
    } else if (isContradictory(flags)) {
        image.setError(messages::invalidFlags);
    } else if (!stream.readAll({file.get(), size})) {
        image.setError(messages::readFailed);
    } else {
        image.adopt(decode({file.get(), size}, flags), flags);
    }
}

} // namespace mosaro
