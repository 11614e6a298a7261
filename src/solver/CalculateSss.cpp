// Three sides: the angles by the law of cosines.

#include "solver/SolverSteps.h"

namespace keskor::solver {

using namespace keskor::numeric;
using namespace keskor::solver::detail;

Outcome CalculateSSS(TriangleState &state, const NumberFormat &format)
{
    return SolveMode(Mode::SSS, state, format, [&]() -> Outcome {
        const double a = ReadStored(state, Field::SideA, format);
        const double b = ReadStored(state, Field::SideB, format);
        const double c = ReadStored(state, Field::SideC, format);
        // Sides 1, 2, 3 give s = 3 and a factor s − c of 0, so a flat triangle is rejected. A zero
        // side is also stopped here, before it can become a divisor below.
        if (!(HeronProduct(a, b, c) > 0))
            return Notice(Rejection::SidesNotATriangle);

        // The last argument is the side facing the angle. Sides 3, 4, 5 give a cosine of 0 here,
        // hence 90 degrees.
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
