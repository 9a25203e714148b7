/// Bars, frames and thick lines. Each replaces the canvas's path and fills it at once with the current fill,
/// in the canvas's own coordinates.
#pragma once

#include "zandrel/canvas/vector_canvas.h"

#include <initializer_list>

namespace zandrel {

/// Adds a subpath through the given corners, of which there is at least one.
void addPolygon(VectorCanvas& canvas, std::initializer_list<FloatPoint> corners);
void fillPolygon(VectorCanvas& canvas, std::initializer_list<FloatPoint> corners);

void fillHorizontalBar(VectorCanvas& canvas, float x1, float x2, float y, float thickness);
void fillVerticalBar(VectorCanvas& canvas, float x, float y1, float y2, float thickness);

/// The ring between two squares around (cx, cy), given by their half sides.
void fillSquareFrame(VectorCanvas& canvas, float cx, float cy, float outerHalf, float innerHalf);

/// A segment too short to have a direction draws nothing and leaves the path as it was.
void fillThickSegment(VectorCanvas& canvas, FloatPoint a, FloatPoint b, float width);

/// A band along a quadratic curve. It is `width` wide at the ends; a level one that runs rightwards narrows
/// to half of that in the middle.
void fillThickQuadCurve(VectorCanvas& canvas, FloatPoint start, FloatPoint control, FloatPoint end,
                        float width);

} // namespace zandrel
