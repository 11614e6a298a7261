#pragma once
// A second, deliberately plain writing of the solving steps: ordinary
// long double expressions (the x87 format), casts where a value is stored,
// the unit's fsin/fpatan/fsqrt. It knows no faults; the comparison test feeds
// it inputs that raise none.

#include "solver/Triangle.h"

namespace keskor::solver::reference {

// The window's three modes only.
Outcome Calculate(Mode mode, TriangleState &state, const numeric::NumberFormat &format);

}  // namespace keskor::solver::reference
