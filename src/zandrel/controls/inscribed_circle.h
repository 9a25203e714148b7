/// The circle in the largest square that is centred in an element: where a knob is drawn and grabbed.
/// A pixel is the point at its coordinates.
#pragma once

#include "zandrel/graphics/geometry.h"

namespace zandrel {

struct InscribedCircle {
    explicit InscribedCircle(IntPoint elementSize);

    [[nodiscard]] bool contains(IntPoint point) const;

    FloatPoint center;
    float radius;
};

} // namespace zandrel
