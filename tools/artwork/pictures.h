/// A surface's layers as the picture files that the editor reads.
#pragma once

#include "artwork/files.h"
#include "artwork/surface.h"

namespace artwork {

[[nodiscard]] Bytes colorJpeg(const Surface& surface);
[[nodiscard]] Bytes materialJpeg(const Surface& surface);
[[nodiscard]] Bytes emissivePng(const Surface& surface);
[[nodiscard]] Bytes depthZelk(const Surface& surface);

/// Colour, with the coverage as its alpha.
[[nodiscard]] Bytes cutOutPng(const Surface& surface);

/// Five frames side by side: coverage, colour, depth, material and emissive.
[[nodiscard]] Bytes knobStripZelk(const Surface& surface);

} // namespace artwork
