/// An element that writes what happens to it into a log, and paints itself in one colour.
#pragma once

#include "support/editor_harness.h"
#include "support/test_images.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace zandrel {

using Events = std::vector<std::string>;

class Probe : public UIElement {
public:
    Probe(UIContext& editorContext, std::string_view name, Events& eventLog,
          ElementFlags flags = ElementFlags::drawsRaw)
        : UIElement{editorContext, flags}, log{eventLog} {
        setId(name);
    }

    MousePressResult handleMouseDown(IntPoint point, MouseButton, bool, MouseState) override {
        note("down", point);
        return pressResult;
    }
    bool handleWheel(IntPoint point, IntPoint notches, MouseState) override {
        note("wheel", point, notches);
        return takesEvents;
    }
    bool handleKeyPress(KeyCode) override {
        note("key");
        return takesEvents;
    }
    bool handleKeyRelease(KeyCode) override {
        note("keyUp");
        return takesEvents;
    }
    void handleHover(IntPoint point, IntPoint, MouseState) override { note("hover", point); }
    void handleDrag(IntPoint point, IntPoint delta, MouseState) override { note("drag", point, delta); }
    void dragStarted() override { note("dragStarted"); }
    void dragEnded() override { note("dragEnded"); }
    void pointerEntered() override { note("entered"); }
    void pointerLeft() override { note("left"); }
    void focusGained() override { note("focusGained"); }
    void focusLost() override { note("focusLost"); }
    void stepAnimation(double, double) override { note("step"); }
    void updateLayout() override { layouts.push_back(position()); }

    void drawRawLayer(ImageView<ColorRgba8> layer, DirtyRects rects) override {
        drawnRects.assign(rects.begin(), rects.end());
        for (const IntRect rect : rects)
            fillPixels(layer.crop(rect), color);
    }

    void drawPbrLayers(const PbrLayers& layers, DirtyRects rects) override {
        drawnRects.assign(rects.begin(), rects.end());
        for (const IntRect rect : rects)
            layers.crop(rect).fill(color, {40000}, {40, 200, 200, 255});
    }

    MousePressResult pressResult = MousePressResult::takenStartDrag;
    bool takesEvents = false;
    ColorRgba8 color{200, 10, 20, 255};
    std::function<void(std::string_view event)> afterEvent;
    std::vector<IntRect> drawnRects;
    std::vector<IntRect> layouts;

private:
    void note(std::string_view event, auto... points) {
        std::ostringstream text;
        text << id() << ' ' << event;
        ((text << ' ' << points), ...);
        log.push_back(text.str());
        if (afterEvent)
            afterEvent(event);
    }

    Events& log;
};

} // namespace zandrel
