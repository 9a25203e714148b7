/// Putting finished pixels into the byte order of a window.
#pragma once

#include "zandrel/window/window.h"

namespace zandrel {

/// Reorders the bytes of each pixel in place, and makes it opaque.
void convertToPixelFormat(ImageView<ColorRgba8> image, WindowPixelFormat format);

[[nodiscard]] ColorRgba8 opaqueBlack(WindowPixelFormat format);

} // namespace zandrel
