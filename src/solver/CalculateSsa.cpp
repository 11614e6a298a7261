// Two sides and the angle opposite the first: angle b by the law of sines
// (its principal value only), angle c from the angle sum, side C by the law
// of sines again.

#include "solver/SolverSteps.h"

namespace keskor::solver {

using namespace keskor::numeric;
using namespace keskor::solver::detail;

Outcome CalculateSSA(TriangleState &state, const NumberFormat &format)
{
    return SolveMode(Mode::SSA, state, format, [&](ReadBack &known) -> Outcome {
        const double sideA = ReadInputSide(state, Field::SideA, format, known);
        const double sideB = ReadInputSide(state, Field::SideB, format, known);
        const Extended degreesA = TextToNumber(state[Field::AngleA], format);
        const double angleA = StoreDouble(DegreesToRadians(degreesA));
        // The sine of angle a is taken once, for angle b and for side C.
        const Extended sineA = Sine(angleA);
        const Extended sineProduct = Mul(sineA, sideB);
        const double sineB = StoreDouble(Div(sineProduct, sideA));
        if (sineB > 1) {
            return Notice(Rejection::SineAboveOne, NumberToText(sineB, format));
        }
        // An obtuse angle a must face the longest side. Otherwise a sine of
        // angle b that passed the test above would still give an angle b and
        // then a negative angle c and side C. A right angle a is left to the
        // finishing computation, which rejects it itself.
        if (degreesA > 90 && sideA <= sideB)
            return Notice(Rejection::ObtuseAngleFacingShorterSide);
        const double angleB = sineB == 1 ? StoreDouble(DegreesToRadians(90)) : StoreDouble(ArcSine(sineB));
        const double angleC = StoreDouble(Sub(kPi, Add(angleA, angleB)));
        const double sideC = LawOfSines(angleC, sideA, sineA);
        const double degreesB = StoreDouble(RadiansToDegrees(angleB));
        const double degreesC = StoreDouble(RadiansToDegrees(angleC));

        Write(state, Field::SideC, sideC, format);
        Write(state, Field::AngleB, degreesB, format);
        Write(state, Field::AngleC, degreesC, format);
        return Finished();
    });
}

}  // namespace keskor::solver
