// Two angles and the side between them: angle c from the angle sum, sides A
// and B by the law of sines.

#include "solver_steps.h"

namespace keskor::solver {

using namespace keskor::numeric;
using namespace keskor::solver::detail;

namespace {
constexpr int kTooBigDx = 110;
constexpr int kNotRealDx = 80;
}  // namespace

Outcome CalculateASA(TriangleState &state, const NumberFormat &format) {
    state.rightTriangle = false;
    for (const Field input : {Field::AngleA, Field::SideC, Field::AngleB}) {
        if (state[input].empty()) return FocusOn(input);
    }
    const Outcome solved = RunGuarded([&]() -> Outcome {
        const double sideC = ReadStored(state, Field::SideC, format);
        const double angleA = ReadStoredRadians(state, Field::AngleA, format);
        const double angleB = ReadStoredRadians(state, Field::AngleB, format);

        // As in the one-side-two-angles mode, the sum is tested on the
        // degrees as typed, read once more.
        const Extended degreesA = TextToNumber(state[Field::AngleA], format);
        const Extended degreesB = TextToNumber(state[Field::AngleB], format);
        if (Add(degreesA, degreesB) >= 180) return Notice("Those angles are too big!", kTooBigDx);
        if (!(sideC > 0 && degreesA > 0 && degreesB > 0)) return Notice(kNotRealTriangle, kNotRealDx);

        const double angleC = StoreDouble(Sub(kPi, Add(angleA, angleB)));
        const double sideA = LawOfSines(angleA, sideC, angleC);
        const double sideB = LawOfSines(angleB, sideC, angleC);
        const double degreesC = StoreDouble(RadiansToDegrees(angleC));

        Write(state, Field::SideA, sideA, format);
        Write(state, Field::SideB, sideB, format);
        Write(state, Field::AngleC, degreesC, format);
        return Finished();
    });
    if (solved.kind != Outcome::Kind::Finished) return solved;
    return CalculateArea(state, format);
}

}  // namespace keskor::solver
