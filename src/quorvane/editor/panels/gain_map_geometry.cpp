/*
 * Maps levels in dB to the transfer plot's pixels and back. Below the threshold the output is the
 * input plus `depthDb`, and above it the output equals the input, which gives the curve its
 * corners. Handles sit at or near these corners, and dragging turns a pointer position back into a
 * threshold or a mix.
 */
#include "quorvane/editor/panels/gain_map_geometry.h"

#include "quorvane/editor/design_scale.h"
#include "quorvane/editor/panels/nearest_handle.h"

namespace quorvane {

using namespace zandrel;

GainMapGeometry::GainMapGeometry(IntPoint panelSize, float thresholdDb, float mixPercent)
    : size{toFloat(panelSize)}, scale{scaleOf(panelSize.x, layout::gainMap.width())}, threshold{thresholdDb},
      depthDb{gainToDb(1 - mixPercent / 100)} {}

FloatPoint GainMapGeometry::pointOfFractions(float input, float output) const {
    return {margin + plotSize.x * input, size.y - margin - plotSize.y * output};
}

FloatPoint GainMapGeometry::pointOfLevels(float inputDb, float outputDb) const {
    return pointOfFractions(plotFraction(inputDb), plotFraction(outputDb));
}

FloatPoint GainMapGeometry::foot() const {
    // The closed line meets the floor where input plus depth equals the floor: for a floor of -60
    // dB and a depth of -12 dB, at -48 dB. With an infinite depth the minimum picks the threshold,
    // so the foot stays finite and lies under the open corner.
    return pointOfLevels(std::min(threshold, layout::plotFloorDb - depthDb), layout::plotFloorDb);
}

FloatPoint GainMapGeometry::closedCorner() const {
    return pointOfLevels(threshold, std::max(threshold + depthDb, layout::plotFloorDb));
}

/// A shallow depth swings the handle round the threshold's, towards the diagonal, so the two never meet.
FloatPoint GainMapGeometry::depthHandle() const {
    constexpr float clearanceDb = 1.852f;
    if (depthDb <= -clearanceDb)
        return closedCorner();
    const float radius = plotSize.y * clearanceDb / plotRangeDb;
    // At a depth of -1.852 dB the angle is 0 and the handle is straight below the threshold's,
    // where `closedCorner` takes over without a jump. At 0 dB it is 45 degrees, down and to the
    // left.
    const float angle = (depthDb + clearanceDb) / clearanceDb * std::numbers::pi_v<float> / 4;
    return openCorner() + FloatPoint{-std::sin(angle), std::cos(angle)} * radius;
}

FloatPoint GainMapGeometry::handlePosition(GateParam handle) const {
    return handle == GateParam::threshold ? openCorner() : depthHandle();
}

std::optional<GateParam> GainMapGeometry::handleAt(IntPoint point, bool hasThreshold) const {
    NearestHandle nearest{point, scale};
    if (hasThreshold)
        nearest.consider(GateParam::threshold, openCorner());
    nearest.consider(GateParam::mix, depthHandle());
    return nearest.found();
}

float GainMapGeometry::draggedValue(GateParam handle, IntPoint point) const {
    const FloatPoint pointer = toFloat(point);
    const float inputDb = plotLevelDb((pointer.x - margin) / plotSize.x);
    const float outputDb = plotLevelDb((size.y - margin - pointer.y) / plotSize.y);
    if (handle == GateParam::threshold)
        return (inputDb + outputDb) / 2;
    // Only the height matters here. With a threshold of -20 dB, an output of -26 dB is a gain of
    // about 0.5, so a mix of about 50%. The minimum makes heights above the threshold give 0
    // rather than a negative mix.
    return (1 - std::min(dbToGain(outputDb - threshold), 1.0f)) * 100;
}

} // namespace quorvane
