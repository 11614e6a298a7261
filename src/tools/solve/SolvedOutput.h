#pragma once
// Solving one triangle with the output options: the further results, and
// the second triangle of the two-sides case. OutputColumns.h writes them.

#include <optional>

#include "solver/MoreResults.h"
#include "solver/Triangle.h"
#include "tools/solve/OutputColumns.h"

namespace keskor::solve_cli {

// One calculation's result: its outcome, the fields after the run, the
// further results (when asked for and the run finished), and which
// solution it is (1 principal, 2 second).
struct SolvedTriangle {
    solver::Outcome outcome;
    solver::TriangleState state;
    std::optional<solver::MoreResults> more;
    int solution = 1;
};

// The triangle as the output's columns read it; valid while `triangle` is.
inline RowResult ResultOf(const SolvedTriangle &triangle)
{
    return {triangle.outcome, triangle.state, triangle.more ? &*triangle.more : nullptr, triangle.solution};
}

// Solves `state` in `mode` and adds what `options` ask for: the further
// results, and the second triangle of a two-sides case. `first` gets the
// principal solution; `second` is set when a second triangle fits.
void SolveWithOptions(solver::Mode mode, const solver::TriangleState &input, const numeric::NumberFormat &format,
                      const OutputOptions &options, SolvedTriangle &first, std::optional<SolvedTriangle> &second);

}  // namespace keskor::solve_cli
