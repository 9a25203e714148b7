/// Finds the handle that the pointer means. Of two that are equally near, the first considered wins.
#pragma once

#include "quorvane/model/gate_param.h"
#include "zandrel/graphics/geometry.h"

#include <cmath>
#include <optional>

namespace quorvane {

class NearestHandle {
public:
    NearestHandle(zandrel::IntPoint point, float scale) : pointer{toFloat(point)}, best{reach * scale} {}

    /// The handle counts as `handicap` pixels further away than it is.
    void consider(GateParam handle, zandrel::FloatPoint position, float handicap = 0) {
        const float distance = std::sqrt(squaredLength(pointer - position)) + handicap;
        if (distance < best) {
            best = distance;
            nearest = handle;
        }
    }

    /// Nothing when all are out of reach.
    [[nodiscard]] std::optional<GateParam> found() const { return nearest; }

private:
    static constexpr float reach = 60; ///< Design units.

    zandrel::FloatPoint pointer;
    float best;
    std::optional<GateParam> nearest;
};

} // namespace quorvane
