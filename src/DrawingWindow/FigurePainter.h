#pragma once
// A drawing painted on a toolkit canvas, in the look of its SVG: white
// ground, the dashed height (and the base line's extension to its foot),
// the triangle filled, the base heavier, square marks, angle arcs, labels;
// or the sentence saying why there is no triangle.

#include "drawing/Figure.h"
#include "toolkit/Canvas.h"

namespace keskor::drawing {

// The model's canvas for a painting area of this size: the triangle fitted
// within margins that leave room for its labels.
Canvas CanvasFor(int width, int height);

void PaintDrawing(const Drawing &drawing, vcl::TCanvas &canvas);

}  // namespace keskor::drawing
