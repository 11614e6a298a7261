// The second triangle of the ambiguous two-sides case. The steps up to the
// principal angle b are those of CalculateSSA; angle b is then replaced by
// π minus it.

#include "solver/SolverSteps.h"

namespace keskor::solver {

using namespace keskor::numeric;
using namespace keskor::solver::detail;

std::optional<Outcome> CalculateSSASecond(TriangleState &state, const NumberFormat &format)
{
    if (FirstEmptyInput(state, Mode::SSA))
        return std::nullopt;
    bool fits = false;
    const Outcome solved = RunGuarded([&]() -> Outcome {
        const double sideA = ReadStored(state, Field::SideA, format);
        const double sideB = ReadStored(state, Field::SideB, format);
        const Extended degreesA = TextToNumber(state[Field::AngleA], format);
        const double angleA = StoreDouble(DegreesToRadians(degreesA));
        if (degreesA >= 90 || !(sideA < sideB))
            return Finished();

        // The sine of angle a is taken once, for angle b and for side C.
        const Extended sineA = Sine(angleA);
        const Extended sineProduct = Mul(sineA, sideB);
        const double sineB = StoreDouble(Div(sineProduct, sideA));
        if (!(sineB < 1))
            return Finished();
        const double principalB = StoreDouble(ArcSine(sineB));
        const double angleB = StoreDouble(Sub(kPi, principalB));
        const double angleC = StoreDouble(Sub(kPi, Add(angleA, angleB)));
        if (!(angleC > 0))
            return Finished();

        const double sideC = LawOfSines(angleC, sideA, sineA);
        const double degreesB = StoreDouble(RadiansToDegrees(angleB));
        const double degreesC = StoreDouble(RadiansToDegrees(angleC));
        fits = true;
        state.rightTriangle = false;
        Write(state, Field::SideC, sideC, format);
        Write(state, Field::AngleB, degreesB, format);
        Write(state, Field::AngleC, degreesC, format);
        return Finished();
    });
    if (solved.kind != Outcome::Kind::Finished)
        return solved;
    if (!fits)
        return std::nullopt;
    return CalculateArea(state, format);
}

}  // namespace keskor::solver
