/// The parts of the controls that belong to the background: bodies, seats, keys and their captions.
#pragma once

#include "artwork/finishes.h"
#include "artwork/lettering.h"
#include "quorvane/editor/layout.h"

namespace artwork {

namespace layout = quorvane::layout;

/// The two levels of the front panel are those that the switches expect around them.
constexpr float plateDepth = layout::oversamplingSwitch.seat.baseDepth;
constexpr float deckDepth = layout::sequencerSeat.baseDepth;

constexpr Type captionType{8, 1.1f, finish::ink};
constexpr Type smallCaptionType{7, 0.5f, finish::ink};
constexpr Type scaleType{6.5f, 0.2f, finish::faintInk};

/// How much of a knob's radius its turning cap takes; the rest is skirt.
constexpr float capShare = 0.74f;

/// Attack, Release, Smooth, Oversampling and VCA Mode.
void drawGateControls(Surface& surface, Lettering& lettering);

/// Everything on the raised deck.
void drawSequencerControls(Surface& surface, Lettering& lettering);

} // namespace artwork
