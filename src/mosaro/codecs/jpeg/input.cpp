/*
 * Keeps a window of the stream in a fixed buffer and gives out its bytes, with padding once the
 * data ends. Unread bytes move to the front before more are read, so a position does not survive
 * fillInput.
 */
#include "mosaro/codecs/jpeg/input.h"

namespace mosaro::jpeg {

bool Input::fillInput(std::size_t count) {
    if (end - position < count && !stream.atEnd()) {
        end -= position;
        std::memmove(buffer.data(), buffer.data() + position, end);
        position = 0;
        end += stream.readItems(buffer.data() + end, 1, buffer.size() - end);
    }
    return end - position >= count;
}

std::uint8_t Input::headerByte() {
    if (fillInput(1)) {
        return buffer[position++];
    }
    // The first call past the end gives FF and the second the end-of-image byte, so the pair forms
    // a marker.
    paddingToggle = !paddingToggle;
    return paddingToggle ? markerPrefix : static_cast<std::uint8_t>(Marker::endOfImage);
}

int Input::headerWord() {
    // Read in a statement of its own, since the operands of | have no fixed order.
    const int high = headerByte();
    return high << 8 | headerByte();
}

void Input::read(std::span<std::uint8_t> bytes) {
    for (std::uint8_t& byte : bytes) {
        byte = headerByte();
    }
}

void Input::skip(int count) {
    for (; count > 0; --count) {
        headerByte();
    }
}

Marker Input::markerAfterPrefix() {
    std::uint8_t byte = headerByte();
    while (byte == markerPrefix) {
        byte = headerByte();
    }
    return Marker{byte};
}

std::uint8_t Input::entropyByte() {
    if (fillInput(1) && buffer[position] != markerPrefix) {
        return buffer[position++];
    }
    // FF 00 stands for a data byte FF and is consumed; FF D9 stays, so each further call gives FF
    // again.
    if (fillInput(2) && buffer[position + 1] == 0) {
        position += 2;
    }
    return markerPrefix;
}

std::uint32_t Input::entropyWordByBytes() {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < sizeof word; ++i) {
        word = word << 8 | entropyByte();
    }
    return word;
}

} // namespace mosaro::jpeg
