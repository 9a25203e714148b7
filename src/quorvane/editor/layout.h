/// Where everything lies in the editor, in design units: the pixels of the editor at scale 1.
///
/// The editor places its elements by this table and the artwork is drawn from it, so the two cannot
/// drift apart. Depths are those of the depth map, where larger is nearer the viewer.
#pragma once

#include "zandrel/graphics/geometry.h"

#include <array>
#include <cstdint>
#include <numbers>

namespace quorvane::layout {

using zandrel::IntPoint;
using zandrel::IntRect;

inline constexpr IntPoint designSize{821, 615};

/// The side of the grip in the bottom right corner. It is in pixels, and the same at every scale.
inline constexpr int gripPixels = 28;

// Panels.

inline constexpr IntRect gainMap{32, 32, 352, 352};
inline constexpr IntRect levelDisplay{381, 32, 440, 368};
inline constexpr IntRect envelopeDisplay{469, 32, 789, 192};
inline constexpr IntRect sequencerDisplay{33, 469, 789, 505};
inline constexpr IntRect diceButton{798, 478, 816, 496};
inline constexpr IntRect sequencerLimits{21, 509, 801, 526};
inline constexpr IntRect hintBar{263, 552, 558, 586};
inline constexpr IntRect logo{23, 539, 82, 591};

/// The space between a panel's edge and its plot.
inline constexpr float plotMargin = 12;

/// The levels at the two ends of the gain map's axes and of the level display's scale.
inline constexpr float plotFloorDb = -70;
inline constexpr float plotCeilingDb = 10;

/// How far down the level display its meter reaches, margins included. Its buttons lie below.
inline constexpr float meterHeight = 320;

// The sequencer's cells, in the coordinates of `sequencerDisplay`.

inline constexpr int stepPitch = 48;
inline constexpr std::uint16_t stepOnDepth = 50000;
inline constexpr std::uint16_t stepOffDepth = 64035;

[[nodiscard]] constexpr IntRect stepCell(int index) {
    return IntRect::fromSize(stepPitch * index + 1, 0, 34, 36);
}

// Knobs. Their pictures paint colour only; body and material belong to the background.

struct Knob {
    IntRect box;
    float maxAngle; ///< In radians, clockwise from the top. The knob turns as far the other way.
};

inline constexpr Knob attackKnob{{507, 236, 603, 332}, 0.8f * std::numbers::pi_v<float>};
inline constexpr Knob releaseKnob{{667, 236, 763, 332}, attackKnob.maxAngle};
inline constexpr Knob smoothKnob{{388, 391, 434, 437}, 0.5f * std::numbers::pi_v<float>};

// Switches.

struct Seat {
    std::uint16_t baseDepth; ///< Fills the switch's whole box, so the plate around it must agree.
    std::uint16_t leverHighDepth;
    std::uint16_t leverLowDepth;
};

struct Switch {
    IntRect box;
    Seat seat;
};

inline constexpr Seat sequencerSeat{51914, 65000, 55000};

inline constexpr Switch sequencerSwitch{{27, 392, 53, 418}, sequencerSeat};
inline constexpr Switch seqDetSwitch{{62, 424, 78, 440}, sequencerSeat};
inline constexpr Switch retrigSwitch{{62, 442, 78, 458}, sequencerSeat};
inline constexpr Switch oversamplingSwitch{{546, 403, 564, 421}, {45756, 60000, 50000}};

// Selectors. Their keys belong to the background; the selected one is only sunk and lit.

template <std::size_t KeyCount>
struct Selector {
    IntRect box;
    std::array<IntRect, KeyCount> keys; ///< In the coordinates of `box`.
    int travel;                         ///< How far the selected key sinks.
};

inline constexpr Selector<3> vcaModeSelector{
    .box = {629, 388, 789, 436},
    .keys = {{{0, 0, 48, 48}, {56, 0, 104, 48}, {112, 0, 160, 48}}},
    .travel = 10000,
};

inline constexpr Selector<6> rateSelector{
    .box = {137, 384, 317, 451},
    .keys = {{{0, 0, 30, 67},
              {30, 0, 60, 67},
              {60, 0, 90, 67},
              {90, 0, 120, 67},
              {120, 0, 150, 67},
              {150, 0, 180, 67}}},
    .travel = 8168,
};

} // namespace quorvane::layout
