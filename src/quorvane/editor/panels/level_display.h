/// The input meter. It shows the spread of the recent level, coloured by how often the gate was open, and
/// the gate's gain hanging from its top. The threshold is dragged on it, and at its foot are the momentary
/// "Manual Open" button and the "MIDI Input" toggle.
#pragma once

#include "quorvane/editor/panels/level_geometry.h"
#include "quorvane/editor/panels/plot_panel.h"
#include "quorvane/editor/panels/reading_window.h"

namespace quorvane {

class LevelDisplay final : public PlotPanel {
public:
    LevelDisplay(zandrel::UIContext& editorContext, GateParameters gateParameters);

    /// Audio thread.
    void pushReadings(const ChunkReadings& chunk);

    zandrel::MousePressResult handleMouseDown(zandrel::IntPoint point, zandrel::MouseButton,
                                              bool isDoubleClick, zandrel::MouseState state) override;
    void handleDrag(zandrel::IntPoint point, zandrel::IntPoint delta, zandrel::MouseState) override;
    void dragEnded() override;
    void pointerEntered() override { invalidateAll(); }
    void stepAnimation(double dt, double time) override;
    void drawRawLayer(zandrel::ImageView<zandrel::ColorRgba8> layer, zandrel::DirtyRects rects) override;

private:
    [[nodiscard]] LevelDisplayZone zoneAt(zandrel::IntPoint point) const;
    [[nodiscard]] zandrel::Parameter* parameterAt(zandrel::IntPoint point) const override;
    void moveThresholdTo(int y);

    ReadingWindow<LevelReading, 180> history{{.capacity = 1024,
                                              .framesPerReading = 16,
                                              .whenDry = WhenDry::holdLast,
                                              .initial = {silentLevelDb, false, 1}}};
    LevelDisplayZone pressedZone = LevelDisplayZone::none; ///< Until the release.
    std::optional<zandrel::EditGesture> pressGesture;
};

} // namespace quorvane
