/// What the instrument is made of. Judge these colours only in the finished frame: the lights
/// brighten them, and the editor's colour correction takes red out of the shadows.
#pragma once

#include "artwork/surface.h"

namespace artwork::finish {

constexpr Rgb satin{170, 60, 40};
constexpr Rgb matte{220, 10, 10};
constexpr Rgb gloss{70, 50, 60};
constexpr Rgb polished{90, 150, 110};

constexpr Finish plate{{198, 204, 199}, satin, 0.02f};
constexpr Finish deck{{212, 220, 215}, satin, 0.02f};
constexpr Finish foot{{84, 76, 80}, satin, 0.04f};

constexpr Finish glass{{104, 104, 112}, gloss};
constexpr Finish darkGlass{{72, 62, 68}, gloss};
constexpr Finish gap{{66, 52, 56}, matte};
constexpr Finish seam{{122, 120, 120}, matte};
constexpr Finish graphite{{85, 84, 88}, gloss};
constexpr Finish aluminium{{168, 180, 180}, polished};
/// Smooth and dull, so that it can be nearly white and still has room to glow.
constexpr Finish key{{226, 255, 255}, {0, 0, 0}};

constexpr Finish ink{{74, 62, 66}, matte};
constexpr Finish faintInk{{116, 112, 112}, matte};
constexpr Finish paleInk{{226, 230, 226}, matte};
constexpr Finish dimInk{{176, 178, 180}, matte};
constexpr Finish salmon{{255, 180, 172}, matte};

} // namespace artwork::finish
