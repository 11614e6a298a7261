#pragma once
// The solving rules of the calculator, free of any window: they work on the
// texts of the eight fields, the base choice and the right-angle notice, and
// report how the command ended. The window, the tests and the command-line
// tool all run these same functions.

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "numeric.h"

namespace keskor::solver {

enum class Field { SideA, SideB, SideC, AngleA, AngleB, AngleC, Area, Height };
inline constexpr std::size_t kFieldCount = 8;

// 0 to 2 are the window's solving modes; the command-line tool adds two more.
enum class Mode { SSS = 0, SSA = 1, SAA = 2, SAS = 3, ASA = 4 };

struct TriangleState {
    std::array<std::string, kFieldCount> text;  // the fields' texts, indexed by Field
    int base = 0;                 // item index of the base choice: 0 A, 1 B, 2 C
    bool rightTriangle = false;   // right-angle notice visible

    std::string &operator[](Field f) { return text[static_cast<std::size_t>(f)]; }
    const std::string &operator[](Field f) const { return text[static_cast<std::size_t>(f)]; }
};

struct Outcome {
    enum class Kind {
        Finished,  // ran to its end
        Focus,     // stopped at an empty field; `focus` names it
        Notice,    // rejected the input: error notice `message` at main window left + dx, top + 80
        Error,     // conversion error or arithmetic fault: `message` for the error report (no final period)
    };
    Kind kind = Kind::Finished;
    Field focus = Field::SideA;
    std::string message;
    int dx = 0;
};

// Each solver changes `state` exactly as the window's fields change: text
// written before a later step fails stays written.
Outcome CalculateSSS(TriangleState &state, const numeric::NumberFormat &format);
Outcome CalculateSSA(TriangleState &state, const numeric::NumberFormat &format);
Outcome CalculateAAS(TriangleState &state, const numeric::NumberFormat &format);
Outcome CalculateArea(TriangleState &state, const numeric::NumberFormat &format);

// The command-line tool's own modes. Two sides and the angle between them
// (side A, side B, angle c); two angles and the side between them (angle a,
// side C, angle b).
Outcome CalculateSAS(TriangleState &state, const numeric::NumberFormat &format);
Outcome CalculateASA(TriangleState &state, const numeric::NumberFormat &format);

// The other triangle of an ambiguous two-sides case: the same inputs as
// CalculateSSA, angle b taken as 180 degrees minus its principal value.
// Nothing (and `state` unchanged) when no second triangle fits: the sine of
// angle b is 1, side A is not shorter than side B, or angle c would not be
// above 0. Otherwise the outcome of solving it.
std::optional<Outcome> CalculateSSASecond(TriangleState &state, const numeric::NumberFormat &format);

// The Calculate command: runs the solver of `mode` (0 SSS, 1 SSA, 2 SAA);
// any other mode does nothing and reports Finished.
Outcome Calculate(int mode, TriangleState &state, const numeric::NumberFormat &format);
// Runs the solver of any of the five modes.
Outcome Solve(Mode mode, TriangleState &state, const numeric::NumberFormat &format);

}  // namespace keskor::solver
