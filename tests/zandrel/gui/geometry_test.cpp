#include "support/test_images.h"
#include "zandrel/gui/box_list.h"
#include "zandrel/gui/dirty_rect_list.h"
#include "zandrel/gui/editor_geometry.h"
#include "zandrel/gui/size_policy.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

namespace zandrel {
namespace {

using Rects = std::vector<IntRect>;

Rects afterAdding(const Rects& added) {
    DirtyRectList list;
    for (const IntRect rect : added)
        list.add(rect);
    GrowArray<IntRect> taken;
    list.takeAll(taken);
    list.takeAll(taken);
    return {taken.begin(), taken.end()};
}

Rects disjoint(const Rects& rects) {
    GrowArray<IntRect> input;
    GrowArray<IntRect> output;
    input.appendAll(rects);
    makeDisjoint(input, output);
    return {output.begin(), output.end()};
}

TEST(DirtyRectList, KeepsTheNewestRectangleWhole) {
    EXPECT_EQ(afterAdding({{0, 0, 10, 10}, {0, 0, 10, 10}, {2, 2, 5, 5}, {20, 0, 20, 9}}),
              (Rects{{0, 0, 10, 10}}));
    EXPECT_EQ(afterAdding({{0, 0, 10, 10}, {20, 0, 30, 10}, {5, 5, 25, 15}}),
              (Rects{{0, 5, 5, 10}, {0, 0, 10, 5}, {20, 0, 30, 5}, {25, 5, 30, 10}, {5, 5, 25, 15}}));
}

TEST(BoxList, MakesRectanglesDisjoint) {
    EXPECT_EQ(disjoint({{0, 0, 10, 10}, {5, 5, 15, 15}}),
              (Rects{{5, 5, 15, 15}, {0, 0, 10, 5}, {0, 5, 5, 10}}));
    EXPECT_EQ(disjoint({{0, 0, 4, 4}, {0, 0, 4, 4}}), (Rects{{0, 0, 4, 4}}));
    EXPECT_EQ(disjoint({{5, 0, 1, 4}, {5, 5, 1, 1}, {3, 3, 3, 9}}), Rects{});
}

TEST(BoxList, DisjointSetsCoverEachPixelOfTheirInputOnce) {
    constexpr int side = 24;
    std::minstd_rand random{1};
    const auto coordinate = [&] { return static_cast<int>(random() % (side + 1)); };
    for (int round = 0; round < 200; ++round) {
        Rects rects(1 + round % 12);
        for (IntRect& rect : rects) {
            std::tie(rect.x1, rect.x2) = std::minmax({coordinate(), coordinate()});
            std::tie(rect.y1, rect.y2) = std::minmax({coordinate(), coordinate()});
        }
        for (const Rects& result : {afterAdding(rects), disjoint(rects)}) {
            ASSERT_TRUE(std::ranges::none_of(result, &IntRect::isEmpty));
            for (int pixel = 0; pixel < side * side; ++pixel) {
                const auto covers = [pixel](IntRect rect) {
                    return rect.contains(IntPoint{pixel % side, pixel / side});
                };
                ASSERT_EQ(std::ranges::count_if(result, covers), std::ranges::any_of(rects, covers)) << round;
            }
        }
    }
}

TEST(BoxList, TilesStartAtTheRectanglesOwnCorner) {
    GrowArray<IntRect> tiles;
    splitIntoTiles(Rects{{10, 10, 140, 75}, {5, 5, 5, 90}}, {64, 64}, tiles);
    EXPECT_EQ(Rects(tiles.begin(), tiles.end()), (Rects{{10, 10, 74, 74},
                                                        {74, 10, 138, 74},
                                                        {138, 10, 140, 74},
                                                        {10, 74, 74, 75},
                                                        {74, 74, 138, 75},
                                                        {138, 74, 140, 75}}));
}

using enum SizePolicy::Kind;

constexpr SizePolicy listed{.defaultSize = {821, 615}, .scalesX = {0.75f, 1, 1.25f, 1.5f, 1.75f, 2}};
constexpr SizePolicy unordered{.defaultSize = {100, 100}, .scalesX = {2, 1, 3}};
constexpr SizePolicy continuous{
    .kind = continuousScale, .defaultSize = {200, 100}, .minScale = 0.5f, .maxScale = 3};
constexpr SizePolicy bounded{.kind = freeSize, .minSize = {50, 40}, .maxSize = {500, 400}};
constexpr SizePolicy separate{
    .kind = separateScales, .defaultSize = {201, 100}, .scalesX = {1, 1.25f, 2}, .scalesY = {3, 1}};

TEST(SizePolicy, FindsTheNearestAndTheLargestFittingSize) {
    const struct {
        const SizePolicy& policy;
        IntPoint given, nearest, fitting;
    } cases[] = {
        {listed, {1, 1}, {616, 461}, {616, 461}},
        {listed, {32768, 32768}, {1642, 1230}, {1642, 1230}},
        {listed, {1000, 700}, {1026, 769}, {821, 615}},
        {listed, {1641, 1230}, {1642, 1230}, {1437, 1076}},
        {listed, {INT_MAX, INT_MAX}, {1642, 1230}, {1642, 1230}},
        {listed, {INT_MIN, INT_MIN}, {616, 461}, {616, 461}},
        {unordered, {150, 150}, {200, 200}, {100, 100}},
        {unordered, {50, 50}, {100, 100}, {200, 200}},
        {continuous, {400, 100}, {300, 150}, {200, 100}},
        {continuous, {0, 0}, {100, 50}, {100, 50}},
        {continuous, {9000, 9000}, {600, 300}, {600, 300}},
        {bounded, {10, 900}, {50, 400}, {50, 400}},
        {bounded, {123, 45}, {123, 45}, {123, 45}},
        {separate, {390, 290}, {402, 300}, {251, 100}},
        {separate, {251, 300}, {251, 300}, {251, 300}},
        {separate, {20, 20}, {201, 100}, {201, 100}},
    };
    for (const auto& [policy, given, nearest, fitting] : cases) {
        EXPECT_EQ(policy.nearestAllowedSize(given), nearest) << given;
        EXPECT_EQ(policy.largestFittingSize(given), fitting) << given;
    }
}

TEST(SizePolicy, AllowsResizingWhenThereIsAChoice) {
    for (const SizePolicy& policy : {listed, continuous, bounded, separate})
        EXPECT_TRUE(policy.allowsResizing());
    EXPECT_FALSE((SizePolicy{.kind = listedScales, .scalesX = {2}}.allowsResizing()));
    EXPECT_FALSE((SizePolicy{.kind = separateScales, .scalesX = {1, 2}, .scalesY = {1}}.allowsResizing()));
}

TEST(EditorGeometry, CentresASmallEditorAndCutsALargeOne) {
    EXPECT_EQ((EditorGeometry{{1000, 700}, {821, 615}}.guiArea()), (IntRect{89, 42, 910, 657}));
    EXPECT_EQ((EditorGeometry{{500, 500}, {616, 461}}.guiArea()), (IntRect{0, 19, 500, 480}));
}

} // namespace
} // namespace zandrel
