/// Has a widget paint itself, as it is now, over noise, to see what it makes of dirty rectangles.
#pragma once

#include "zandrel/gui/element.h"

namespace support {

/// Where painting in three pieces differs by more than `tolerance` from painting at once; `IntRect{}` when
/// nowhere.
zandrel::IntRect seamsInPainting(zandrel::UIElement& widget, int tolerance);

/// The bounding box of the pixels that change when the widget is asked to paint `dirtyRect`.
zandrel::IntRect areaPaintedFor(zandrel::UIElement& widget, zandrel::IntRect dirtyRect);

} // namespace support
