/// The colours that the panels share: salmon for what is set, ice blue for what is sounding or held.
#pragma once

#include "zandrel/graphics/color.h"

namespace quorvane::palette {

using zandrel::ColorRgba8;

inline constexpr ColorRgba8 salmon{251, 198, 198, 255};
inline constexpr ColorRgba8 ice{170, 255, 255, 255};
inline constexpr ColorRgba8 white{255, 255, 255, 255};
inline constexpr ColorRgba8 black{0, 0, 0, 255};

/// Under a curve, and in the meter of a closed gate.
inline constexpr ColorRgba8 clay{157, 111, 111, 194};

inline constexpr ColorRgba8 label{200, 212, 212, 170};
inline constexpr ColorRgba8 handleFrame = salmon.withAlpha(100);

[[nodiscard]] constexpr ColorRgba8 handle(bool edited) {
    return edited ? ice : salmon;
}

} // namespace quorvane::palette
