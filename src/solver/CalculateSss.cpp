// Three sides: the angles by the law of cosines.

#include "solver/SolverSteps.h"

namespace keskor::solver {

using namespace keskor::numeric;
using namespace keskor::solver::detail;

Outcome CalculateSSS(TriangleState &state, const NumberFormat &format)
{
    return SolveMode(Mode::SSS, state, format, [&](ReadBack &known) -> Outcome {
        const double a = ReadInputSide(state, Field::SideA, format, known);
        const double b = ReadInputSide(state, Field::SideB, format, known);
        const double c = ReadInputSide(state, Field::SideC, format, known);
        // Kept for FinishArea, which takes the square root of this same product instead of working
        // it out again.
        known.heronProduct = HeronProduct(a, b, c);
        // Sides 1, 2 and 3 give s = 3 and a product of 0, so a flat triangle is refused too.
        if (!(*known.heronProduct > 0))
            return Notice(Rejection::SidesNotATriangle);

        // The three angles are found before the first Write, so a fault here leaves the old angle
        // texts in place.
        const double angleC = AngleByCosines(a, b, c);
        const double angleB = AngleByCosines(a, c, b);
        const double angleA = AngleByCosines(c, b, a);
        Write(state, Field::AngleC, angleC, format);
        Write(state, Field::AngleB, angleB, format);
        Write(state, Field::AngleA, angleA, format);
        return Finished();
    });
}

}  // namespace keskor::solver
