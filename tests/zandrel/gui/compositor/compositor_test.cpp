/*
 * Checks the tiled, multi-threaded lighting compositor against a simple reference twin and against
 * brightness worked out by hand. A test builds a scene of diffuse, material and depth maps, sets
 * the same lights and sky on both sides, renders into pictures with a marker colour and compares
 * them. The twin may differ by one step per channel, but two renderings by the compositor itself
 * must be identical whatever the tiles and workers. Further tests cover which pixels are written,
 * memory use and the order of passes, using a logging pass for the last.
 */
#include "zandrel/gui/compositor/pbr_compositor.h"

#include "support/allocation_counter.h"
#include "support/reference_compositor.h"
#include "support/sheet.h"
#include "support/test_images.h"
#include "zandrel/gui/compositor/glow_dither.h"
#include "zandrel/gui/compositor/profiler.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <numeric>
#include <string>

namespace zandrel {
namespace {

using support::LitScene;
using support::paintSky;
using support::ReferenceCompositor;
using support::SurfacePoint;

using Picture = OwnedImage<ColorRgba8>;

// Pictures start with this colour, so pixels that were never written stay recognisable. Lit pixels
// end up with alpha 255 and cannot be mistaken for it.
constexpr ColorRgba8 unlit{1, 2, 3, 4};

Picture blankPicture(const LitScene& scene) {
    return support::filledImage(scene.bounds().width(), scene.bounds().height(), unlit);
}

Picture render(ICompositor& compositor, const LitScene& scene, std::span<const IntRect> tiles) {
    Picture picture = blankPicture(scene);
    // Buffers have to be sized before compositing, for the picture and for tiles of up to 64 x 64,
    // so callers must not pass larger tiles.
    compositor.resizeBuffers(picture.width(), picture.height(), 64, 64);
    compositor.compositeTiles(picture.view(), tiles, scene.diffuse, scene.material, scene.depth, nullptr);
    return picture;
}

// Walks over the size of the first picture, so the second must be at least as large. Differences
// are taken as int, since bytes would wrap below zero.
int largestDifference(const Picture& a, const Picture& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const auto [red, green, blue, alpha] = mapChannels([](int p, int q) { return std::abs(p - q); },
                                                               a.view().at(x, y), b.view().at(x, y));
            largest = std::max({largest, red, green, blue, alpha});
        }
    }
    return largest;
}

/// Every light off, ready for a test to turn one on.
ReferenceCompositor darkness() {
    return {.occlusionAmount = 0, .obliqueColor{}, .directionalColor{}, .specularColor{}, .skyboxAmount = 0};
}

class PbrLighting : public testing::Test {
protected:
    Picture light(const LitScene& scene) { return render(compositor, scene, scene.tiles()); }

    ColorRgba8 lightFlat(ColorRgba8 color, ColorRgba8 material) {
        return light({{9, 9},
                      [&](int, int) {
                          return SurfacePoint{color, material, 20000};
                      }})
            .view()
            .at(4, 4);
    }

    // Copies each light and clamp setting but not the sky, which a test has to give to both sides
    // itself.
    void setLights(const ReferenceCompositor& lights) {
        compositor.setOcclusionAmount(lights.occlusionAmount);
        compositor.setObliqueLightColor(lights.obliqueColor);
        compositor.setDirectionalLightDirection(lights.directionalDirection);
        compositor.setDirectionalLightColor(lights.directionalColor);
        compositor.setSpecularLightDirection(lights.specularDirection);
        compositor.setSpecularLightColor(lights.specularColor);
        compositor.setSkyboxAmount(lights.skyboxAmount);
        compositor.setClampThreshold(lights.clampThreshold);
        compositor.setClampSpill(lights.clampSpill);
    }

    // Does not transfer the twin's lights: a test that changes them calls setLights first, and
    // otherwise both sides use their defaults. Both pictures start from the same marker, so a
    // pixel that just one side leaves unwritten shows up as a difference.
    void expectSameAs(const ReferenceCompositor& twin, const LitScene& scene) {
        Picture expected = blankPicture(scene);
        twin.composite(scene, expected.view());
        EXPECT_LE(largestDifference(light(scene), expected), 1);
    }

    // Declared before the compositor that uses it, so it is also destroyed after it.
    ThreadPool pool{3};
    PBRCompositor compositor{pool};
};

// The small sizes lack mipmap levels, and most end in a part of a tile and of a run of four.
TEST_F(PbrLighting, MatchesItsTwinOnMapsAndSkiesOfAnySize) {
    const struct {
        IntPoint editor;
        IntPoint sky;
    } cases[] = {{{197, 131}, {0, 0}}, {{130, 70}, {300, 211}}, {{64, 64}, {1, 1}}, {{1, 1}, {64, 48}},
                 {{3, 100}, {5, 40}},  {{99, 1}, {64, 48}},     {{31, 17}, {0, 0}}};
    ReferenceCompositor twin;
    // Compositor and twin live through all cases, so skies are replaced by larger, smaller and
    // finally empty ones, and buffers are resized in both directions.
    for (unsigned seed = 0; const auto& [editor, sky] : cases) {
        SCOPED_TRACE(seed);
        compositor.setSkybox(paintSky(sky.x, sky.y));
        twin.setSkybox(paintSky(sky.x, sky.y));
        expectSameAs(twin, LitScene::seeded(editor, seed++));
    }
}

// Alone and at full strength, a light's errors cannot hide in the rounding of the sum.
TEST_F(PbrLighting, EachLightAloneMatchesItsTwin) {
    const std::function<void(ReferenceCompositor&)> setUps[] = {
        [](auto&) {},
        [](auto& lights) { lights.occlusionAmount = 1; },
        [](auto& lights) {
            lights.obliqueColor = {1.0f, 0.8f, 0.6f};
        },
        [](auto& lights) {
            lights.directionalColor = {0.6f, 1.0f, 0.8f};
            lights.directionalDirection = {-0.7f, 1.2f, 0.3f};
        },
        [](auto& lights) {
            lights.specularColor = {4.0f, 0.3f, 30.0f};
            lights.specularDirection = {0.5f, -0.4f, 0.6f};
        },
        [](auto& lights) { lights.skyboxAmount = 2; },
        [](auto& lights) {
            // Some light is needed before the clamp has something to work on, and the low
            // threshold with a strong spill makes it act on a large share of the pixels.
            lights.occlusionAmount = 0.7f;
            lights.clampThreshold = 0.2f;
            lights.clampSpill = 2;
        }};
    const LitScene scenes[] = {LitScene::seeded({150, 90}, 42), LitScene::panel({160, 90})};
    compositor.setSkybox(paintSky(256, 192));
    for (const auto& setUp : setUps) {
        SCOPED_TRACE(&setUp - setUps);
        // Starting from darkness each time and then copying all settings stops the previous case's
        // light from leaking into this one.
        ReferenceCompositor twin = darkness();
        twin.setSkybox(paintSky(256, 192));
        setUp(twin);
        setLights(twin);
        for (const LitScene& scene : scenes)
            expectSameAs(twin, scene);
    }
}

// A lone texel rings the most under the cubic filter, and small tiles near it are the most easily skipped.
TEST_F(PbrLighting, ALoneGlowingTexelOfAnyLevelSpreadsAsInTheTwin) {
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        // Level 5 needs 5 << 5 = 160 pixels to have five texels a side, with texel (2, 2) in the
        // middle. Low levels would give tiny scenes, hence the minimum of 32.
        const int side = std::max(5 << level, 32);
        LitScene scene{{side, side}, [](int x, int) {
                           // The blue ramp reaches 40 + 159 = 199 at most and so fits into a byte;
                           // alpha 0 keeps the base surface itself from glowing.
                           return SurfacePoint{{0, 0, static_cast<std::uint8_t>(40 + x), 0}};
                       }};
        // Written straight into one level after the mipmap was built, so neither the levels below
        // nor those above contain the texel.
        scene.diffuse.level(level).view().at(2, 2) = {0, 0, 255, 0};
        expectSameAs({}, scene);
        // Tiles of 3 x 5 pixels must give the very same picture, even where a tile lies wholly
        // beside the texel and gets only the outer part of the filter.
        EXPECT_EQ(largestDifference(render(compositor, scene, scene.tiles(3, 5)), light(scene)), 0);
    }
}

// Between two full texels next to an empty one the cubic curve rises above 255, and a sample must not.
TEST_F(PbrLighting, TheCubicGlowStaysWithinTheRangeOfItsTexels) {
    for (const int level : {4, 5}) {
        SCOPED_TRACE(level);
        LitScene scene{{256, 64}, [](int, int) { return SurfacePoint{}; }};
        const ImageView<ColorRgba8> texels = scene.diffuse.level(level).view();
        for (int y = 0; y < texels.height; ++y) {
            // Texel 0 of each row stays empty. Halfway between texels 1 and 2 the cubic weights
            // are -1/16, 9/16, 9/16 and -1/16, so an unlimited sample would be 17/16 x 255 = 271.
            for (int x = 1; x < texels.width; ++x)
                texels.at(x, y) = {0, 0, 255, 0};
        }
        // Halfway between the centres of texels 1 and 2: 0.00134 x 255 in light, and the widest glow
        // dithered by (44 - 127.5) x 0.003 + 1 there.
        const int x = (2 << level) - 1;
        // The two levels add to the glow with different strength, so the same texel pattern has
        // one expected value for each.
        const std::uint8_t blue = level == 4 ? 87 : 65;
        EXPECT_EQ(light(scene).view().at(x, 0), (ColorRgba8{0, 0, blue, 255}));
    }
}

TEST_F(PbrLighting, FlatSurfacesGetTheLightWorkedOutByHand) {
    constexpr ColorRgba8 white{255, 255, 255, 0};
    constexpr ColorRgba8 smooth{0, 0, 0, 0};
    constexpr ColorRgba8 rough{255, 0, 0, 0};
    // 255.99 x (0.08125 ambient + 0.325 oblique + 0.481 x the directional term, 0.4076 or 0.6427)
    EXPECT_EQ(lightFlat(white, smooth), (ColorRgba8{154, 154, 154, 255}));
    EXPECT_EQ(lightFlat(white, rough), (ColorRgba8{183, 183, 183, 255}));

    // Switches the ambient, directional, specular and sky light off, so the results below come
    // from the oblique colour alone.
    setLights(darkness());
    const auto under = [&](LightColor color) {
        compositor.setObliqueLightColor(color);
        return lightFlat(white, smooth);
    };
    // 255.99 x 0.5 = 127.99 is cut off, not rounded, to 127.
    EXPECT_EQ(under({0.5f, 0.5f, 0.5f}), (ColorRgba8{127, 127, 127, 255}));
    // Light above the clamp threshold spills into the other channels, so an overbright pure red
    // turns slightly towards white. A huge green two lines below spills enough to fill all three.
    EXPECT_EQ(under({2, 0, 0}), (ColorRgba8{255, 5, 5, 255}));
    // Negative light must stop at 0 instead of wrapping to a bright byte.
    EXPECT_EQ(under({-1, 0, 0}), (ColorRgba8{0, 0, 0, 255}));
    EXPECT_EQ(under({0, 1e30f, 0}), (ColorRgba8{255, 255, 255, 255}));
    // A NaN turns its own channel black and must not spread to green through the spill.
    EXPECT_EQ(under({std::numeric_limits<float>::quiet_NaN(), 0.5f, 0}), (ColorRgba8{0, 127, 0, 255}));
}

TEST_F(PbrLighting, ThePanelLooksLitFromAbove) {
    compositor.setSkybox(paintSky(256, 192));
    const Picture picture = light(LitScene::panel({320, 200}));
    // Saves the picture for viewing; the checks below do not depend on it.
    support::saveSheet(picture.view(), "lit_panel", 3);
    const auto red = [&](int x, int y) { return int{picture.view().at(x, y).r}; };
    // An unshadowed spot on the flat plate, used as the brightness that shadow and halo are
    // compared with.
    const int plate = red(110, 100);

    // These comparisons use margins instead of exact values, so they check the direction of light
    // and shadow and still hold after small changes of strength.
    EXPECT_GT(red(280, 26), red(280, 74) + 80) << "a dome's top against its underside";
    EXPECT_LT(red(60, 162), plate - 20) << "the shadow below the block";
    EXPECT_NEAR(red(60, 108), plate, 2) << "none above it";
    EXPECT_LT(red(160, 122), red(160, 150) - 20) << "the shadow inside the pit's upper rim";
    EXPECT_GT(red(242, 140), plate + 40) << "the halo beside the lamp";
}

TEST_F(PbrLighting, ThePictureDependsOnNeitherTilesNorWorkers) {
    const LitScene scene = LitScene::seeded({140, 100}, 7);
    compositor.setSkybox(paintSky(64, 48));
    const Picture expected = light(scene);
    for (const int workers : {1, 2, 5}) {
        ThreadPool otherPool{workers};
        PBRCompositor other{otherPool};
        other.setSkybox(paintSky(64, 48));
        // Tile sizes are 13 x 63, 25 x 31 and 61 x 11: within the 64 x 64 buffers, and with odd
        // sides, so tiles end inside a run of four pixels. Equality must be exact, as a seam of
        // one step would be visible between tiles.
        EXPECT_EQ(largestDifference(render(other, scene, scene.tiles(12 * workers + 1, 64 / workers - 1)),
                                    expected),
                  0);
    }
}

TEST_F(PbrLighting, WritesItsTilesAndNothingElse) {
    const LitScene scene = LitScene::seeded({70, 50}, 3);
    const Picture whole = light(scene);
    // A single row, the last corner pixel, one tile without width, one without height, and a large
    // tile off the usual grid. The empty ones must be accepted and write nothing.
    const IntRect tiles[] = {
        {3, 5, 8, 6}, {69, 49, 70, 50}, {20, 20, 20, 30}, {30, 9, 40, 9}, {9, 11, 63, 45}};

    Picture expected = blankPicture(scene);
    // The expected picture is cut from a complete rendering, so a tile must also match what the
    // same pixels get when everything around them is composited.
    for (const IntRect tile : tiles)
        copyPixels(whole.view().crop(tile), expected.view().crop(tile));
    EXPECT_EQ(largestDifference(render(compositor, scene, tiles), expected), 0);

    // The last pass is the one that writes the picture, so with it disabled the marker colour must
    // survive although the other passes still run.
    compositor.passes().back()->enabled = false;
    EXPECT_EQ(largestDifference(light(scene), blankPicture(scene)), 0);
}

TEST_F(PbrLighting, AllocatesNothingOnceSized) {
    const LitScene scene = LitScene::panel({200, 100});
    const std::vector<IntRect> tiles = scene.tiles();
    compositor.setSkybox(paintSky(64, 48));
    // This first rendering sizes the buffers; scene, tile list and picture are also ready before
    // counting starts.
    Picture picture = light(scene);

    const support::AllocationCounter allocations;
    compositor.compositeTiles(picture.view(), tiles, scene.diffuse, scene.material, scene.depth, nullptr);
    // A lone tile is tried too, since neither many tiles nor a single one may allocate.
    compositor.compositeTiles(picture.view(), {tiles.data(), 1}, scene.diffuse, scene.material, scene.depth,
                              nullptr);
    EXPECT_EQ(allocations.count(), 0u);
}

TEST_F(PbrLighting, NamesItsPassesInOrder) {
    std::string names;
    for (const Owned<CompositorPass>& pass : compositor.passes())
        names.append(pass->passName()).append(" ");
    // The order is part of the behaviour: normals come first, and the conversion to 8 bits comes
    // last, after each light has been added.
    EXPECT_EQ(names,
              "PassComputeNormal PassAmbientOcclusion PassObliqueShadowLight PassDirectionalLight "
              "PassSpecularLight PassSkyboxReflections PassEmissiveContribution PassClampAndConvertTo8bit ");
}

TEST(GlowDither, LeavesTheGlowAsBrightAsItWas) {
    int sum = 0;
    for (const auto& column : glowDitherTile)
        sum += std::accumulate(column.begin(), column.end(), 0);
    // The tile's 256 values are used as (value - 127.5) x 0.003 + 1, so a mean of 127.5 keeps the
    // average glow unchanged. The tolerance of 1 allows a change of 0.3 percent.
    EXPECT_NEAR(sum / 256.0, 127.5, 1.0);
}

// Records its calls in a string shared with other passes, so the order across passes can be read
// from it. The string is appended to without a lock, so this pass needs a pool with a single
// worker, and the string must exist for as long as calls are made.
class LoggingPass final : public CompositorPass {
public:
    LoggingPass(std::string_view passName, std::string& sharedLog) : name{passName}, log{sharedLog} {}

    std::string_view passName() const override { return name; }

    void resizeBuffers(int width, int, int, int maxAreaHeight) override {
        log += name + " sized " + std::to_string(width) + "/" + std::to_string(maxAreaHeight) + ", ";
    }

    void renderTile(int, IntRect tile, const CompositorInputs&) override {
        log += name + " at " + std::to_string(tile.x1) + ", ";
    }

private:
    std::string name;
    std::string& log;
};

TEST(MultipassCompositor, SizesEveryPassAndRunsTheEnabledOnesInOrder) {
    ThreadPool pool{1};
    SimpleRawCompositor compositor{pool};
    std::string log;
    compositor.addPass(heapNew<LoggingPass>("a", log));
    // Disabled passes still have to be sized, or enabling one later would run it with buffers that
    // do not fit.
    compositor.addPass(heapNew<LoggingPass>("b", log)).enabled = false;
    compositor.addPass(heapNew<LoggingPass>("c", log));

    const LitScene scene = LitScene::panel({70, 2});
    render(compositor, scene, scene.tiles());
    // The width of 70 is split at 64 into two tiles. One tile goes through all enabled passes
    // before the next begins, hence a and c at 0 and then a and c at 64.
    EXPECT_EQ(log, "a sized 70/64, b sized 70/64, c sized 70/64, a at 0, c at 0, a at 64, c at 64, ");
}

TEST(NullProfiler, ChainsAndReportsNothing) {
    NullProfiler profiler;
    // Each call must return the same object, so chained calls work just as with a profiler that
    // records.
    EXPECT_EQ(&profiler.setCategory("frame").mark("tick").enter("lighting").leave(), &profiler);
    EXPECT_EQ(profiler.report(), nullptr);
}

} // namespace
} // namespace zandrel
