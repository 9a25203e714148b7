/// The tables of the bitmap fonts: 256 glyphs in the order of their codes, each one byte for each of its
/// rows from the top, with the rightmost pixel in the lowest bit.
#pragma once

#include "artwork/files.h"

namespace artwork {

inline constexpr int glyphsPerFont = 256;

/// Code page 437 in cells of 8 x `height`, from a face whose outlines are made of such pixels.
[[nodiscard]] Bytes traceTextModeFont(const Bytes& faceFile, int height);

/// Our own letters, in cells of 5 x 5.
[[nodiscard]] Bytes drawTinyFont();

} // namespace artwork
