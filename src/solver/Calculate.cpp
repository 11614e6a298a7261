#include "Triangle.h"

namespace keskor::solver {

Outcome Calculate(Mode mode, TriangleState &state, const numeric::NumberFormat &format)
{
    switch (mode) {
    case Mode::SSS:
        return CalculateSSS(state, format);
    case Mode::SSA:
        return CalculateSSA(state, format);
    case Mode::SAA:
        return CalculateAAS(state, format);
    case Mode::SAS:
        return CalculateSAS(state, format);
    case Mode::ASA:
        return CalculateASA(state, format);
    }
    return Outcome{};
}

}  // namespace keskor::solver
