#pragma once
// The command-line tool's drawing of a solved triangle as an SVG document:
// the sides to scale with the chosen base level at the bottom, the display
// texts as labels, the height to the base dashed, and a square mark on a
// right angle.

#include <optional>
#include <string>

#include "numeric/NumberFormat.h"
#include "solver/Triangle.h"

namespace keskor::solve_cli {

// `state` must hold a finished run (all six sides and angles are numbers).
// A triangle so flat or so thin that it would be unreadable has its height
// stretched, and the drawing then says that it is not to scale. Nothing when
// the fields describe no triangle that can be drawn.
std::optional<std::string> DrawTriangle(const solver::TriangleState &state, const numeric::NumberFormat &format);

}  // namespace keskor::solve_cli
