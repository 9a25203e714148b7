// The widgets' share of a frame, and whole frames of using them.
#include "support/editor_harness.h"
#include "support/widget_pictures.h"
#include "zandrel/pbrwidgets/color_correction.h"
#include "zandrel/pbrwidgets/image_knob.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zandrel;
using namespace support;

/// A knob of 96 pixels, set up and graded as in the product's editor.
struct Scene {
    Scene() {
        knob.hasTrail = knob.paintDepth = knob.paintMaterial = false;
        knob.emissiveDragged = 160;
        editor.setPbrDirtyMargin(19);
        user.press({555, 284});
        user.settle();
    }

    LinearFloatParameter level{0, "level", "", 0, 1, 0.3f};
    Owned<KnobImage> picture = loadKnobImage(fiveFrameKnobFile(192));
    PlainEditor editor{{821, 615}, RenderOptions{}};
    UIImageKnob& knob = editor.place<UIImageKnob>({507, 236, 603, 332}, *picture, level);
    UIColorCorrection& correction = editor.place<UIColorCorrection>({0, 0, 821, 615});
    EditorHarness user{editor};
};

/// From the mouse's movement to the finished frame. The copy to the screen is the system's.
void turnImageKnobOneStep(benchmark::State& state) {
    Scene scene;
    IWindowListener& listener = scene.user.window().listener;
    int dy = 1;
    for (auto _ : state) {
        scene.user.moveBy({0, dy = -dy});
        listener.animationTick(EditorHarness::tickSeconds, 0);
        listener.collectDirtyAreas();
        listener.paintFrame(WindowPixelFormat::bgra);
    }
}

void paintImageKnob(benchmark::State& state) {
    Scene scene;
    const IntRect area[] = {scene.knob.position()};
    for (auto _ : state)
        scene.knob.renderPbrClipped(scene.user.layers(), area);
}

void correctWholeEditor(benchmark::State& state) {
    Scene scene;
    const IntRect area[] = {scene.correction.position()};
    for (auto _ : state)
        scene.correction.renderRawClipped(scene.user.layers().diffuse, area);
}

BENCHMARK(turnImageKnobOneStep)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(paintImageKnob)->Unit(benchmark::kMicrosecond);
BENCHMARK(correctWholeEditor)->Unit(benchmark::kMicrosecond);

} // namespace
