#pragma once
// Further results of a solved triangle, for the command-line tool: the
// perimeter, the two radii, the medians and the heights to every side.

#include <array>
#include <string>

#include "solver/Triangle.h"

namespace keskor::solver {

struct MoreResults {
    std::string perimeter;
    std::string inradius;
    std::string circumradius;
    std::array<std::string, 3> medians;  // to sides A, B, C
    std::array<std::string, 3> heights;  // to sides A, B, C
};

// Reads sides A, B and C back from their display text and finds the area
// from them, both as the finishing computation does; writes the display
// texts into `more`.
// Meant for a state whose run finished; a fault gives the Error outcome.
Outcome CalculateMore(const TriangleState &state, const numeric::NumberFormat &format, MoreResults &more);

}  // namespace keskor::solver
