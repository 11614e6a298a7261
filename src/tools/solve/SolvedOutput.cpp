/*
 * Runs one calculation and, where the options ask, the further results and the second SSA
 * triangle. Both triangles start from the same input, and the second is tried only after the first
 * has finished.
 */
#include "tools/solve/SolvedOutput.h"

#include <utility>

namespace keskor::solve_cli {

using solver::Outcome;

void SolveWithOptions(solver::Mode mode, const solver::TriangleState &input, const numeric::NumberFormat &format,
                      const OutputOptions &options, SolvedTriangle &first, std::optional<SolvedTriangle> &second)
{
    second.reset();
    first.state = input;
    first.solution = 1;
    first.more.reset();
    first.outcome = solver::Calculate(mode, first.state, format);
    if (first.outcome.kind != Outcome::Kind::Finished)
        return;

    const auto addMore = [&](SolvedTriangle &triangle) {
        if (!options.more)
            return;
        solver::MoreResults more;
        const Outcome outcome = solver::CalculateMore(triangle.state, format, more);
        if (outcome.kind == Outcome::Kind::Finished) {
            triangle.more = std::move(more);
        } else {
            // A failure here replaces the finished outcome and leaves `more` empty, so the caller
            // sees why the further results are absent.
            triangle.outcome = outcome;
        }
    };
    addMore(first);

    if (!options.allSolutions || mode != solver::Mode::SSA)
        return;
    SolvedTriangle other;
    // Starts from `input`, since Calculate was given first.state to work in.
    other.state = input;
    other.solution = 2;
    const std::optional<Outcome> outcome = solver::CalculateSSASecond(other.state, format);
    // Only a second triangle that passes the finishing computation fits.
    if (!outcome || outcome->kind != Outcome::Kind::Finished)
        return;
    other.outcome = *outcome;
    addMore(other);
    second = std::move(other);
}

}  // namespace keskor::solve_cli
