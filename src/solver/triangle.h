#pragma once
// The solving rules of the calculator, free of any window: they work on the
// texts of the eight fields, the base choice and the right-angle notice, and
// report how the command ended. The window, the tests and the command-line
// tool all run these same functions.

#include <array>
#include <cstddef>
#include <string>

#include "numeric.h"

namespace keskor::solver {

enum class Field { SideA, SideB, SideC, AngleA, AngleB, AngleC, Area, Height };
inline constexpr std::size_t kFieldCount = 8;

enum class Mode { SSS = 0, SSA = 1, SAA = 2 };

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

// The Calculate command: runs the solver of `mode` (0 SSS, 1 SSA, 2 SAA);
// any other mode does nothing and reports Finished.
Outcome Calculate(int mode, TriangleState &state, const numeric::NumberFormat &format);

}  // namespace keskor::solver
