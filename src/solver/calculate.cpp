#include "triangle.h"

namespace keskor::solver {

Outcome Calculate(int mode, TriangleState &state, const numeric::NumberFormat &format) {
    switch (mode) {
    case static_cast<int>(Mode::SSS): return CalculateSSS(state, format);
    case static_cast<int>(Mode::SSA): return CalculateSSA(state, format);
    case static_cast<int>(Mode::SAA): return CalculateAAS(state, format);
    default: return Outcome{};
    }
}

}  // namespace keskor::solver
