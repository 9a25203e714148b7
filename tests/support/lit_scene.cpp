/*
 * Builds diffuse, material and depth maps for tests of lighting, either from a seed or as a fixed
 * panel. The constructor allocates the levels, asks a function for each pixel of level 0, and only
 * then derives the smaller levels, so level 0 has to be complete by that time. The function is
 * used during construction and not kept.
 */
#include "support/lit_scene.h"

#include <cmath>
#include <random>

namespace support {

using namespace zandrel;

namespace {

// Keeps the low 8 bits, so a whole random number can be passed in.
std::uint8_t byte(auto value) {
    return static_cast<std::uint8_t>(value);
}

SurfacePoint panelAt(int x, int y) {
    constexpr int plate = 15000;
    constexpr int domeRadius = 30;
    constexpr int domeCell = 80;

    const int dome = x / domeCell;
    // Each cell is 80 wide with the dome's centre at {40, 50}. There room is 900 and its root 30,
    // which gives a height of 15000 + 48000 = 63000, still within 16 bits.
    const int room = domeRadius * domeRadius - squaredLength(IntPoint{x % domeCell - 40, y - 50});
    if (room > 0)
        return {{220, 190, 150, 0},
                {byte(20 + 70 * dome), byte(255 - 70 * dome), 200, 255},
                plate + static_cast<int>(1600 * std::sqrt(room))};
    if (IntRect{30, 120, 90, 160}.contains(IntPoint{x, y}))
        return {{150, 160, 170, 0}, {128, 40, 60, 255}, plate + 30000};
    if (IntRect{130, 120, 190, 160}.contains(IntPoint{x, y}))
        return {{150, 160, 170, 0}, {128, 40, 60, 255}, 0};
    if (IntRect{245, 130, 275, 150}.contains(IntPoint{x, y}))
        return {{255, 90, 40, 255}, {128, 40, 60, 255}, plate};
    return {{150, 160, 170, 0}, {128, 40, 60, 255}, plate};
}

} // namespace

LitScene LitScene::seeded(IntPoint size, unsigned seed) {
    std::mt19937 random{seed};
    const auto randomColor = [&] {
        // Braces evaluate the four draws from left to right, so their order, and with it the
        // colour, follows from the seed.
        return ColorRgba8{byte(random()), byte(random()), byte(random()), byte(random())};
    };
    return {size, [&](int x, int y) {
                const bool glows = (x / 23 + y / 19 * 3) % 7 == 0;
                // Drawn whether or not the patch glows, so the choice does not shift the random
                // numbers of later pixels.
                const ColorRgba8 color = randomColor();
                // The remainder is taken before the shift, so the noise spans 1 to 65536 depending
                // on the 16 x 16 block. A span of 1 adds nothing and leaves the hill smooth; the
                // largest can leave the 16-bit range, and paint() clamps it.
                const int jaggedness = 1 << (x / 16 + y / 16 * 5 + seed) % 17;
                const double hills = 32768 + 30000 * std::sin(0.09 * x + seed) * std::cos(0.13 * y);
                const int height =
                    static_cast<int>(hills) + static_cast<int>(random() % jaggedness) - jaggedness / 2;
                return SurfacePoint{glows ? color : color.withAlpha(0), randomColor(), height};
            }};
}

LitScene LitScene::panel(IntPoint size) {
    return {size, [](int x, int y) { return panelAt(x % 320, y % 200); }};
}

std::vector<IntRect> LitScene::tiles(int width, int height) const {
    std::vector<IntRect> result;
    for (int y = 0; y < bounds().y2; y += height) {
        // Tiles at the right and bottom edges are cut off: a width of 100 gives 64 and 36. Both
        // sizes must be positive or the loops never end.
        for (int x = 0; x < bounds().x2; x += width)
            result.push_back(intersection(IntRect::fromSize(x, y, width, height), bounds()));
    }
    return result;
}

void LitScene::allocate(IntPoint size) {
    diffuse.allocateLevels(5, size.x, size.y);
    material.allocateLevels(0, size.x, size.y);
    depth.allocateLevels(4, size.x, size.y);
    // Has to leave room around level 0, since updateMipmaps() writes one pixel beyond each edge.
    depth.level(0).resize(size.x, size.y, 1, 2);
}

void LitScene::paint(int x, int y, SurfacePoint point) {
    diffuse.level(0).view().at(x, y) = point.diffuse;
    material.level(0).view().at(x, y) = point.material;
    depth.level(0).view().at(x, y) = {static_cast<std::uint16_t>(std::clamp(point.height, 0, 65535))};
}

void LitScene::updateMipmaps() {
    IntRect area = bounds();
    // Each call returns the area that the next level starts from. Only the first reduction weights
    // colours by alpha.
    for (int level = 1; level < diffuse.levelCount(); ++level)
        area = diffuse.generateNextLevel(level == 1 ? MipmapQuality::alphaWeighted : MipmapQuality::cubic,
                                         area, level);

    const ImageView<ColorL16> heights = depth.level(0).view();
    // Repeats the edge pixels one step outwards, so {-1, -1} takes the height of {0, 0}. Inside,
    // each pixel is assigned to itself.
    for (int y = -1; y <= heights.height; ++y) {
        for (int x = -1; x <= heights.width; ++x)
            heights.at(x, y) =
                heights.at(std::clamp(x, 0, heights.width - 1), std::clamp(y, 0, heights.height - 1));
    }
    depth.generateMipmaps(MipmapQuality::box);
}

OwnedImage<ColorRgba8> paintSky(int width, int height) {
    OwnedImage<ColorRgba8> sky{width, height};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int down = 255 * y / height;
            // Divides the sky into 16 x 16 cells and lights columns 1, 4, 7, 10 and 13 in rows 1,
            // 5, 9 and 13.
            const bool window = 16 * x / width % 3 == 1 && 16 * y / height % 4 == 1;
            sky.view().at(x, y) =
                window ? ColorRgba8{255, 255, 240, 255}
                       : ColorRgba8{byte(40 + down / 4), byte(130 - down / 3), byte(255 - down), 255};
        }
    }
    return sky;
}

} // namespace support
