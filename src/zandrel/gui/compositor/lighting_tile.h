/// One worker's scratch memory: the tile it is lighting, unpacked into runs of four pixels.
///
/// The last run of a row may jut out of the tile. Its spare lanes are lit like the others, from
/// harmless values, and never stored.
#pragma once

#include "zandrel/core/grow_array.h"
#include "zandrel/gui/compositor/compositor_pass.h"
#include "zandrel/gui/compositor/height_window.h"
#include "zandrel/gui/compositor/lanes.h"

namespace zandrel {

inline constexpr float byteToUnit = 1.0f / 255.0f;

/// Four neighbouring pixels of a row.
struct PixelRun {
    Float4x3 baseColor; ///< From 0 to 1.
    Int4 material;      ///< As in the material map.
    Float4x3 normal;    ///< x points right, y up and z at the viewer.
    Float4 curvature;
    Float4x3 light; ///< What the passes have added up so far; 1 is white.

    Float4 roughness() const { return unpackRgb(material).x * byteToUnit; }
    Float4 reflectivity() const { return unpackRgb(material).y * byteToUnit; }
    Float4 specularAmount() const { return unpackRgb(material).z * byteToUnit; }
};

class LightingTile {
public:
    /// Makes room for tiles up to this size. Nothing else allocates.
    void resize(int maxWidth, int maxHeight);

    /// Takes up `tile` of the maps, not yet lit.
    void load(IntRect tile, const CompositorInputs& inputs);

    /// The run that starts at (`x`, `y`). All coordinates are the editor's.
    PixelRun& runAt(int x, int y) { return runs[(y - area.y1) * runsPerRow + (x - area.x1) / laneCount]; }

    /// Calls `visit(run, x, y)` for every run, with the position of its first pixel.
    void forEachRun(auto visit) {
        const IntRect bounds = area;
        PixelRun* run = runs.data();
        for (int y = bounds.y1; y < bounds.y2; ++y) {
            for (int x = bounds.x1; x < bounds.x2; x += laneCount)
                visit(*run++, x, y);
        }
    }

    /// Calls `finish(run, prepare(run, x, y))` for every run, but prepares several before it finishes any.
    /// The processor overlaps the work on neighbouring runs only while each is a short chain of steps.
    void forEachRun(auto prepare, auto finish) {
        std::array<decltype(prepare(runs[0], 0, 0)), mostPreparedRuns> prepared;
        PixelRun* unfinished = runs.data();
        std::size_t count = 0;
        const auto finishPrepared = [&] {
            for (const auto& state : std::span{prepared.data(), std::exchange(count, 0)})
                finish(*unfinished++, state);
        };
        forEachRun([&](const PixelRun& run, int x, int y) {
            prepared[count++] = prepare(run, x, y);
            if (count == prepared.size())
                finishPrepared();
        });
        finishPrepared();
    }

    const HeightWindow& heights() const { return heightWindow; }

    /// From the four pixels at (`x`, `y`) to a viewer above the middle of the editor.
    Float4x3 towardsViewer(int x, int y) const {
        return normalised({0.5f - toFloat(countFrom(x)) * inverseEditorWidth,
                           splat(static_cast<float>(y) * inverseEditorHeight - 0.5f), splat(1.0f)});
    }

private:
    static constexpr std::size_t mostPreparedRuns = 16;

    GrowArray<PixelRun, alignof(PixelRun)> runs;
    HeightWindow heightWindow;
    IntRect area{};
    int runsPerRow = 0;
    float inverseEditorWidth = 0.0f;
    float inverseEditorHeight = 0.0f;
};

} // namespace zandrel
