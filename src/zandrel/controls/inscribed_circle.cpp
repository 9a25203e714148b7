/*
 * Fits a circle to an element's size, then accepts points strictly closer to its center than the
 * radius.
 */
#include "zandrel/controls/inscribed_circle.h"

#include <cmath>

namespace zandrel {

InscribedCircle::InscribedCircle(IntPoint elementSize) {
    const int side = std::min(elementSize.x, elementSize.y);
    const IntPoint corner{(elementSize.x - side) / 2, (elementSize.y - side) / 2};
    // Halving last keeps the half pixel: a 10 by 6 element has side 6, corner (2, 0) and center
    // (4.5, 2.5).
    center = toFloat(corner * 2 + IntPoint{side - 1, side - 1}) * 0.5f;
    radius = static_cast<float>(side) * 0.5f;
}

bool InscribedCircle::contains(IntPoint point) const {
    return std::sqrt(squaredLength(toFloat(point) - center)) < radius;
}

} // namespace zandrel
