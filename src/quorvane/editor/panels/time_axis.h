/// The ruler of milliseconds along the top of the envelope display.
#pragma once

#include "quorvane/editor/panels/envelope_geometry.h"
#include "quorvane/editor/panels/panel_painter.h"

namespace quorvane {

void paintTimeAxis(const PanelPainter& painter, const EnvelopeGeometry& plot);

} // namespace quorvane
