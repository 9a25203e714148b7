/// The gate's transfer curve, with handles for the threshold and for the depth that "Mix" sets, and a trail
/// of where the signal has lately been.
#pragma once

#include "quorvane/editor/panels/gain_map_geometry.h"
#include "quorvane/editor/panels/handle_panel.h"
#include "quorvane/editor/panels/reading_window.h"

namespace quorvane {

class GainMap final : public HandlePanel {
public:
    static constexpr std::size_t historyLength = 240;

    GainMap(zandrel::UIContext& editorContext, GateParameters gateParameters);

    /// Audio thread.
    void pushReadings(const ChunkReadings& chunk);

    void stepAnimation(double dt, double time) override;
    void drawRawLayer(zandrel::ImageView<zandrel::ColorRgba8> layer, zandrel::DirtyRects rects) override;

private:
    [[nodiscard]] GainMapGeometry geometry() const;
    [[nodiscard]] std::optional<GateParam> handleAt(zandrel::IntPoint point) const override;
    [[nodiscard]] float draggedValue(GateParam handle, zandrel::IntPoint point) const override;
    [[nodiscard]] bool isHeldAfterReset(GateParam handle) const override {
        return handle == GateParam::threshold;
    }

    ReadingWindow<GainReading, historyLength> history{
        {.capacity = 2048, .framesPerReading = 8, .whenDry = WhenDry::holdLast}};
    RedrawCountdown countdown;
};

} // namespace quorvane
