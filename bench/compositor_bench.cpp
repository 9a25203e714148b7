/// Relighting the whole editor: against the scalar twin, by number of workers and by area.
#include "support/reference_compositor.h"
#include "zandrel/core/float_environment_guard.h"
#include "zandrel/gui/compositor/pbr_compositor.h"

#include <benchmark/benchmark.h>

namespace zandrel {
namespace {

using support::LitScene;
using support::paintSky;
using support::ReferenceCompositor;

constexpr IntPoint designSize{821, 615};
constexpr IntPoint skySize{1024, 768};

void reportTimePerPixel(benchmark::State& state, const LitScene& scene) {
    // The flags multiply the pixel count by the iterations, divide by the time and invert, which
    // leaves seconds per pixel. x2 * y2 is the area for bounds that start at the origin, and the
    // leading 1.0 makes it a double. At the design size it is 821 * 615 = 504915.
    state.counters["per_pixel"] = {1.0 * scene.bounds().x2 * scene.bounds().y2,
                                   benchmark::Counter::kIsIterationInvariantRate |
                                       benchmark::Counter::kInvert};
}

void scalarTwin(benchmark::State& state) {
    const FloatEnvironmentGuard guard;
    const LitScene scene = LitScene::panel(designSize);
    OwnedImage<ColorRgba8> picture{designSize.x, designSize.y};
    ReferenceCompositor twin;
    twin.setSkybox(paintSky(skySize.x, skySize.y));
    for (auto _ : state)
        twin.composite(scene, picture.view());
    reportTimePerPixel(state, scene);
}

void relight(benchmark::State& state, const LitScene& scene) {
    const std::vector<IntRect> tiles = scene.tiles();
    OwnedImage<ColorRgba8> picture{scene.bounds().x2, scene.bounds().y2};
    // The pool is declared before the compositor that works on it, so it is also destroyed after
    // it. range(0) is the number of workers.
    ThreadPool pool{static_cast<int>(state.range(0))};
    PBRCompositor compositor{pool};
    compositor.setSkybox(paintSky(skySize.x, skySize.y));
    compositor.resizeBuffers(picture.width(), picture.height(), 64, 64);
    for (auto _ : state)
        compositor.compositeTiles(picture.view(), tiles, scene.diffuse, scene.material, scene.depth, nullptr);
    reportTimePerPixel(state, scene);
}

void relightPanel(benchmark::State& state) {
    // range(1) scales each side, so 2 gives 1642 by 1230 and four times the pixels.
    relight(state, LitScene::panel(designSize * static_cast<int>(state.range(1))));
}

/// The worst case: neighbouring pixels mirror unrelated parts of the sky.
void relightNoise(benchmark::State& state) {
    relight(state, LitScene::seeded(designSize, 1));
}

BENCHMARK(scalarTwin)->UseRealTime()->Unit(benchmark::kMillisecond);
// Wall time, because the processor time of the calling thread would miss what the pool's workers
// do. The per_pixel counter follows the same clock.
BENCHMARK(relightPanel)
    ->ArgNames({"workers", "scale"})
    ->Args({1, 1})
    ->Args({3, 1})
    ->Args({3, 2})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
// Differs from the {3, 1} row of relightPanel only in the scene.
BENCHMARK(relightNoise)->ArgName("workers")->Arg(3)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zandrel
