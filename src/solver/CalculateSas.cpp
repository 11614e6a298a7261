// Two sides and the angle between them: side C by the law of cosines, then
// angles a and b by the law of cosines as in the three-sides mode.

#include "solver/SolverSteps.h"

namespace keskor::solver {

using namespace keskor::numeric;
using namespace keskor::solver::detail;

Outcome CalculateSAS(TriangleState &state, const NumberFormat &format)
{
    return SolveMode(Mode::SAS, state, format, [&](ReadBack &known) -> Outcome {
        const double sideA = ReadInputSide(state, Field::SideA, format, known);
        const double sideB = ReadInputSide(state, Field::SideB, format, known);
        const Extended degreesC = TextToNumber(state[Field::AngleC], format);
        const double angleC = StoreDouble(DegreesToRadians(degreesC));

        if (degreesC >= 180)
            return Notice(Rejection::AnglesTooBig);
        if (!(sideA > 0 && sideB > 0 && degreesC > 0))
            return Notice(Rejection::ValueNotPositive);

        // C² = (A² + B²) − ((2·A)·B)·cos(angle c), kept at extended precision
        // until its square root is stored.
        const Extended squares = Add(Mul(sideA, sideA), Mul(sideB, sideB));
        const Extended twiceProduct = Mul(Mul(2, sideA), sideB);
        const Extended cSquare = Sub(squares, Mul(twiceProduct, Cosine(angleC)));
        const double sideC = StoreDouble(Sqrt(cSquare));
        if (!(HeronProduct(sideA, sideB, sideC) > 0))
            return Notice(Rejection::FoundSideNotATriangle);

        const double degreesA = AngleByCosines(sideC, sideB, sideA);
        const double degreesB = AngleByCosines(sideA, sideC, sideB);
        Write(state, Field::SideC, sideC, format);
        Write(state, Field::AngleA, degreesA, format);
        Write(state, Field::AngleB, degreesB, format);
        return Finished();
    });
}

}  // namespace keskor::solver
