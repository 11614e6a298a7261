#pragma once
// A figure written as an SVG document of the canvas's size: white ground,
// the dashed height (and the base line's extension to its foot), the
// triangle filled, the base heavier, the square marks and the labels.

#include <string>

#include "drawing/Figure.h"

namespace keskor::drawing {

struct SvgOptions {
    // The angles' arcs as well. Off for the command-line tool, whose
    // drawings have never had them.
    bool angleArcs = false;
};

std::string FigureSvg(const Figure &figure, const Canvas &canvas, const SvgOptions &options = {});

}  // namespace keskor::drawing
