// Whole ticks of an editor, from the dirty areas to the framebuffer.
#include "support/editor_harness.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zandrel;

constexpr IntPoint designSize{821, 615};

/// A background, a grid of widgets in the maps, and a panel in the raw layer.
struct Scene {
    Scene(IntPoint size, RenderOptions options) : editor{size, options} {
        for (int index = 0; index < 18; ++index)
            knob = &editor.place<UIElement>(
                IntRect::fromSize(30 + index % 6 * 120, 30 + index / 6 * 120, 96, 96),
                ElementFlags::drawsPbr | ElementFlags::animated);
        panel = &editor.place<UIElement>({32, 32, 352, 352}, ElementFlags::drawsRaw);
        user.settle();
    }

    /// Leaves out the copy to the screen, which is the system's.
    void tick() {
        IWindowListener& listener = user.window().listener;
        listener.animationTick(support::EditorHarness::tickSeconds, 0);
        listener.collectDirtyAreas();
        if (!listener.dirtyBounds().isEmpty())
            listener.paintFrame(WindowPixelFormat::bgra);
    }

    support::PlainEditor editor;
    support::EditorHarness user{editor};
    UIElement* knob = nullptr;
    UIElement* panel = nullptr;
};

void idleTick(benchmark::State& state) {
    Scene scene{designSize, {}};
    for (auto _ : state)
        scene.tick();
}

void redrawOne(benchmark::State& state, UIElement* Scene::*element) {
    Scene scene{designSize, {}};
    for (auto _ : state) {
        (scene.*element)->invalidateAll();
        scene.tick();
    }
}

/// The argument is the editor's scale.
void redrawAll(benchmark::State& state, RenderOptions options) {
    Scene scene{designSize * static_cast<int>(state.range()), options};
    for (auto _ : state) {
        scene.editor.invalidateAll();
        scene.tick();
    }
}

/// Leaves what the pipeline costs around the lighting.
Owned<ICompositor> createIdleCompositor(ThreadPool&) {
    struct IdleCompositor final : ICompositor {
        void resizeBuffers(int, int, int, int) override {}
        void compositeTiles(ImageView<ColorRgba8>, std::span<const IntRect>, const Mipmap<ColorRgba8>&,
                            const Mipmap<ColorRgba8>&, const Mipmap<ColorL16>&, IProfiler*) override {}
    };
    return heapNew<IdleCompositor>();
}

BENCHMARK(idleTick);
BENCHMARK_CAPTURE(redrawOne, knob, &Scene::knob)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(redrawOne, rawPanel, &Scene::panel)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(redrawAll, lit, RenderOptions{})
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(redrawAll, withoutLighting, RenderOptions{createIdleCompositor})
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
