/*
 * Computes a knob cap pixel by pixel and encodes it as a PNG strip of square frames, side by side.
 * `CapPoint` works out all layers at one point, and the lambdas pick the layer that belongs to the
 * frame `x / side`. The strip of five frames gives coverage and emission frames of their own,
 * while that of three carries coverage in alpha and drops emission.
 */
#include "support/widget_pictures.h"

#include <array>
#include <cmath>

namespace support {

using namespace zandrel;

namespace {

/// One point of the cap, in levels from 0 to 255.
struct CapPoint {
    // `x % side` folds the frames onto one cap, and 0.5 moves to the pixel's centre, so `across`
    // and `down` lie between -1 and 1. With a side of 100, x = 250 is in frame 2 with `across`
    // (50.5 - 50) / 50 = 0.01.
    CapPoint(int x, int y, int side) {
        const double half = side / 2.0;
        const double across = (x % side + 0.5 - half) / half;
        const double down = (y + 0.5 - half) / half;
        const double distance = std::hypot(across, down);
        const bool onPointer = std::abs(across) < 0.08 && down < -0.3;
        const auto level = [](double amount) {
            return static_cast<std::uint8_t>(255 * std::clamp(amount, 0.0, 1.0));
        };
        const std::uint8_t height = level(3 * (1 - distance));
        // Multiplying by `half` turns the distance into pixels, so the edge fades over about one
        // pixel inside 0.9 of the radius. With a side of 100, a distance of 0.89 gives 0.5, which
        // is level 127.
        coverage = level((0.9 - distance) * half);
        color = onPointer ? ColorRgba8{240, 60, 40, 255} : ColorRgba8{130, 135, 140, 255};
        depth = {height, height, height, 255};
        emissive = onPointer ? 120 : 0;
    }

    std::uint8_t coverage, emissive;
    ColorRgba8 color, depth;
    ColorRgba8 material{60, 120, 160, 255};
};

} // namespace

Bytes fiveFrameKnobFile(int side) {
    return pngFileOf(drawnImage(5 * side, side, [=](int x, int y) {
        const CapPoint cap{x, y, side};
        return std::array{ColorRgba8{cap.coverage, 0, 0, 255}, cap.color, cap.depth, cap.material,
                          ColorRgba8{cap.emissive, 0, 0, 255}}[x / side];
    }));
}

Bytes threeFrameKnobFile(int side) {
    return pngFileOf(drawnImage(3 * side, side, [=](int x, int y) {
        const CapPoint cap{x, y, side};
        // 257 stretches 8 bits to 16 exactly: 0 stays 0 and 255 becomes 65535.
        return mapChannels([](int level) { return static_cast<std::uint16_t>(level * 257); },
                           std::array{cap.color, cap.depth, cap.material}[x / side].withAlpha(cap.coverage));
    }));
}

} // namespace support
