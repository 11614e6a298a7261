// Two angles and the side between them: angle c from the angle sum, sides A
// and B by the law of sines. Their divisor is the sine of angle a + angle b,
// which equals that of angle c but keeps its digits when the sum is small:
// angle c stored next to π would have lost them.

#include "solver/SolverSteps.h"

namespace keskor::solver {

using namespace keskor::numeric;
using namespace keskor::solver::detail;

Outcome CalculateASA(TriangleState &state, const NumberFormat &format)
{
    return SolveMode(Mode::ASA, state, format, [&](ReadBack &known) -> Outcome {
        const double sideC = ReadInputSide(state, Field::SideC, format, known);
        Extended degreesA;
        Extended degreesB;
        const double angleA = ReadStoredRadians(state, Field::AngleA, format, degreesA);
        const double angleB = ReadStoredRadians(state, Field::AngleB, format, degreesB);

        // As in the one-side-two-angles mode, the sum is tested on the
        // degrees as typed.
        if (Add(degreesA, degreesB) >= 180)
            return Notice(Rejection::AnglesTooBig);
        if (!(sideC > 0 && degreesA > 0 && degreesB > 0))
            return Notice(Rejection::ValueNotPositive);

        const Extended sum = Add(angleA, angleB);
        const double angleC = StoreDouble(Sub(kPi, sum));
        const Extended divisor = Sine(sum);
        const double sideA = StoreDouble(Div(Mul(Sine(angleA), sideC), divisor));
        const double sideB = StoreDouble(Div(Mul(Sine(angleB), sideC), divisor));
        const double degreesC = StoreDouble(RadiansToDegrees(angleC));

        Write(state, Field::SideA, sideA, format);
        Write(state, Field::SideB, sideB, format);
        Write(state, Field::AngleC, degreesC, format);
        return Finished();
    });
}

}  // namespace keskor::solver
