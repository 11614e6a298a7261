// One side and two angles: side B and side C by the law of sines, angle c
// from the angle sum.

#include "solver/SolverSteps.h"

namespace keskor::solver {

using namespace keskor::numeric;
using namespace keskor::solver::detail;

Outcome CalculateAAS(TriangleState &state, const NumberFormat &format)
{
    return SolveMode(Mode::SAA, state, format, [&](ReadBack &known) -> Outcome {
        const double sideA = ReadInputSide(state, Field::SideA, format, known);
        Extended degreesA;
        Extended degreesB;
        const double angleA = ReadStoredRadians(state, Field::AngleA, format, degreesA);
        const double angleB = ReadStoredRadians(state, Field::AngleB, format, degreesB);

        // The angle sum is tested on the degrees as typed.
        if (Add(degreesA, degreesB) >= 180)
            return Notice(Rejection::AnglesTooBig);

        // Both sides are found over the sine of angle a, taken once.
        const Extended sineA = Sine(angleA);
        const double sideB = LawOfSines(angleB, sideA, sineA);
        const double angleC = StoreDouble(Sub(kPi, Add(angleA, angleB)));
        const double sideC = LawOfSines(angleC, sideA, sineA);
        const double degreesC = StoreDouble(RadiansToDegrees(angleC));

        Write(state, Field::SideB, sideB, format);
        Write(state, Field::SideC, sideC, format);
        Write(state, Field::AngleC, degreesC, format);
        return Finished();
    });
}

}  // namespace keskor::solver
