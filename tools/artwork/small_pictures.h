/// The pictures that stand apart from the background.
#pragma once

#include "artwork/surface.h"
#include "quorvane/editor/layout.h"

namespace artwork {

/// The part of a knob that turns, with its pointer upright.
[[nodiscard]] Surface drawKnobCap(const quorvane::layout::Knob& knob);

[[nodiscard]] Surface drawLogo();

/// A neutral studio with a broad light above, for the surfaces to reflect.
[[nodiscard]] Surface drawSkybox();

} // namespace artwork
