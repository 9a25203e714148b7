/// The sixteen steps as lit keys: pressed in when on, with a lamp that follows the playing step. A click
/// flips a step, and dragging on paints the same value into the others. Either switches the sequencer on.
#pragma once

#include "quorvane/editor/panels/reading_window.h"
#include "quorvane/model/gate_parameters.h"
#include "zandrel/canvas/vector_canvas.h"
#include "zandrel/controls/listening_element.h"

#include <optional>

namespace quorvane {

class SequencerDisplay final : public zandrel::ListeningElement<> {
public:
    SequencerDisplay(zandrel::UIContext& editorContext, GateParameters gateParameters);

    /// Audio thread.
    void pushReadings(const ChunkReadings& chunk);

    void valueChanged(zandrel::Parameter& parameter) override;

    zandrel::MousePressResult handleMouseDown(zandrel::IntPoint point, zandrel::MouseButton,
                                              bool isDoubleClick, zandrel::MouseState) override;
    void handleHover(zandrel::IntPoint point, zandrel::IntPoint delta, zandrel::MouseState) override;
    void handleDrag(zandrel::IntPoint point, zandrel::IntPoint delta, zandrel::MouseState) override;
    void dragEnded() override { setHoveredCell(cellUnderPointer); }
    void pointerLeft() override { setHoveredCell(std::nullopt); }
    void stepAnimation(double dt, double time) override;
    void drawPbrLayers(const zandrel::PbrLayers& layers, zandrel::DirtyRects rects) override;
    void drawRawLayer(zandrel::ImageView<zandrel::ColorRgba8> layer, zandrel::DirtyRects rects) override;

private:
    using Cell = std::optional<int>;

    [[nodiscard]] float scale() const;
    [[nodiscard]] zandrel::IntRect cellBox(int cell) const;
    [[nodiscard]] Cell cellAt(zandrel::IntPoint point) const;
    void paintStep(int cell);
    void setPlayingCell(Cell cell) { moveMark(playingCell, cell, zandrel::DirtyLayer::fromFlags); }
    void setHoveredCell(Cell cell) { moveMark(hoveredCell, cell, zandrel::DirtyLayer::rawOnly); }
    void moveMark(Cell& mark, Cell target, zandrel::DirtyLayer layer);

    const GateParameters parameters;
    zandrel::VectorCanvas canvas;
    ReadingWindow<std::uint8_t, 1> playingStep{
        {.capacity = 512, .framesPerReading = 32, .whenDry = WhenDry::goBlank}};
    Cell playingCell;
    Cell hoveredCell;

    // Of the current press and its drag, during which the hovered cell stays where it was.
    Cell cellUnderPointer;
    Cell lastPaintedCell;
    bool paintValue = false;
};

} // namespace quorvane
