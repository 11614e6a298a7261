/*
 * Looks up the mode's row in the mode table and runs its solver.
 */
#include "solver/Triangle.h"

namespace keskor::solver {

Outcome Calculate(Mode mode, TriangleState &state, const numeric::NumberFormat &format)
{
    return ModeOf(mode).solver(state, format);
}

}  // namespace keskor::solver
