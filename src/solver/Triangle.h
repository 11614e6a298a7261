#pragma once
// The solving rules of the calculator, free of any window: they work on the
// texts of the eight fields, the base choice and the right-angle notice, and
// report how the command ended. The window, the tests and the command-line
// tool all run these same functions.

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "numeric/NumberFormat.h"
#include "solver/Vocabulary.h"

namespace keskor::solver {

struct TriangleState {
    std::array<std::string, kFieldCount> text;  // the fields' texts, indexed by Field
    std::optional<Base> base = Base::A;         // the base choice; none while no item of it is selected
    bool rightTriangle = false;                 // right-angle notice visible

    std::string &operator[](Field f) { return text[static_cast<std::size_t>(f)]; }
    const std::string &operator[](Field f) const { return text[static_cast<std::size_t>(f)]; }
};

struct Outcome {
    enum class Kind {
        Finished,  // ran to its end
        Focus,     // stopped at an empty field; `focus` names it
        Notice,    // rejected the input by the test `rejection`: error notice `message`
        Error,     // conversion error or arithmetic fault: `message` for the error report (no final period)
    };
    Kind kind = Kind::Finished;
    Field focus = Field::SideA;
    std::string message;
    Rejection rejection = Rejection::SidesNotATriangle;  // for a Notice
};

// Each solver changes `state` exactly as the window's fields change: text
// written before a later step fails stays written. The five mode solvers
// (CalculateSSS, CalculateSSA, CalculateAAS, and the command-line tool's own
// CalculateSAS and CalculateASA) are declared beside the mode table in
// Vocabulary.h, which names each mode's solver.
Outcome CalculateArea(TriangleState &state, const numeric::NumberFormat &format);

// The other triangle of an ambiguous two-sides case: the same inputs as
// CalculateSSA, angle b taken as 180 degrees minus its principal value.
// Nothing (and `state` unchanged) when no second triangle fits: the sine of
// angle b is 1, side A is not shorter than side B, or angle c would not be
// above 0. Otherwise the outcome of solving it.
std::optional<Outcome> CalculateSSASecond(TriangleState &state, const numeric::NumberFormat &format);

// The Calculate command: runs the solver of `mode`.
Outcome Calculate(Mode mode, TriangleState &state, const numeric::NumberFormat &format);

}  // namespace keskor::solver
