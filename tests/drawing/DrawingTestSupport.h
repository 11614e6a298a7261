#pragma once
// Field states for the drawing tests, made by the calculator's own solvers.

#include <array>
#include <string>

#include "drawing/Figure.h"

namespace keskor::drawing::testing_support {

inline const numeric::NumberFormat kPoint{"."};

// The tool's canvas: its drawings are the kept SVGs.
inline constexpr Canvas kSvgCanvas{.width = 720, .height = 460, .marginX = 190, .marginY = 70};

// The fields after Calculate in `mode` with the mode's three inputs.
inline solver::TriangleState Solved(solver::Mode mode, const std::array<std::string, 3> &values,
                                    solver::Base base = solver::Base::A, solver::Outcome *outcome = nullptr)
{
    solver::TriangleState state;
    const std::array<solver::Field, 3> inputs = solver::InputFields(mode);
    for (std::size_t i = 0; i < inputs.size(); ++i)
        state[inputs[i]] = values[i];
    state.base = base;
    const solver::Outcome result = solver::Calculate(mode, state, kPoint);
    if (outcome)
        *outcome = result;
    return state;
}

}  // namespace keskor::drawing::testing_support
