/// The gate's envelope over time, with handles for "Mix", "Attack", "Hold" and "Release". Each stretch lights
/// up while the gate is in it. The zoom follows the envelope's length, and the mouse wheel.
#pragma once

#include "quorvane/editor/panels/envelope_geometry.h"
#include "quorvane/editor/panels/handle_panel.h"
#include "quorvane/editor/panels/reading_window.h"

namespace quorvane {

class EnvelopeDisplay final : public HandlePanel {
public:
    static constexpr std::size_t historyLength = 120;

    EnvelopeDisplay(zandrel::UIContext& editorContext, GateParameters gateParameters);

    /// Audio thread.
    void pushReadings(const ChunkReadings& chunk);

    void valueChanged(zandrel::Parameter& parameter) override;
    void editEnded(zandrel::Parameter& parameter) override;

    bool handleWheel(zandrel::IntPoint point, zandrel::IntPoint notches, zandrel::MouseState) override;
    void stepAnimation(double dt, double time) override;
    void drawRawLayer(zandrel::ImageView<zandrel::ColorRgba8> layer, zandrel::DirtyRects rects) override;

private:
    [[nodiscard]] EnvelopeShape shape() const;
    [[nodiscard]] EnvelopeGeometry geometry() const { return {size(), shape(), zoomIndex}; }
    [[nodiscard]] std::optional<GateParam> handleAt(zandrel::IntPoint point) const override;
    [[nodiscard]] float draggedValue(GateParam handle, zandrel::IntPoint point) const override;
    void autoZoom() { zoomIndex = shape().fittingZoom(); }

    ReadingWindow<EnvelopeReading, historyLength> history{
        {.capacity = 1024, .framesPerReading = 16, .whenDry = WhenDry::goBlank}};
    RedrawCountdown countdown;
    std::atomic<int> zoomIndex = 0; ///< Automation sets it too.
    bool hasZoomedOnce = false;
};

} // namespace quorvane
