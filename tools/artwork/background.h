#pragma once

#include "artwork/files.h"
#include "artwork/surface.h"

namespace artwork {

/// The whole front panel, lettered in the given face.
[[nodiscard]] Surface drawBackground(Bytes faceFile);

} // namespace artwork
