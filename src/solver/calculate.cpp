/*
 * Two switches lead from a mode to its solver: Calculate takes a plain integer and covers three
 * modes, while Solve takes a Mode and covers SAS and ASA too.
 */
#include "triangle.h"

namespace keskor::solver {

Outcome Calculate(int mode, TriangleState &state, const numeric::NumberFormat &format) {
    switch (mode) {
    case static_cast<int>(Mode::SSS): return CalculateSSS(state, format);
    case static_cast<int>(Mode::SSA): return CalculateSSA(state, format);
    case static_cast<int>(Mode::SAA): return CalculateAAS(state, format);
    // Other integers, those of SAS and ASA included, leave `state` untouched.
    default: return Outcome{};
    }
}

Outcome Solve(Mode mode, TriangleState &state, const numeric::NumberFormat &format) {
    switch (mode) {
    case Mode::SSS: return CalculateSSS(state, format);
    case Mode::SSA: return CalculateSSA(state, format);
    case Mode::SAA: return CalculateAAS(state, format);
    case Mode::SAS: return CalculateSAS(state, format);
    case Mode::ASA: return CalculateASA(state, format);
    }
    // Reached only when `mode` holds none of the values listed above.
    return Outcome{};
}

}  // namespace keskor::solver
