// The finishing computation of every solver: reads all six side and angle
// fields back from their display text, writes the area, recognises a right
// angle (choosing the base itself) and writes the height.

#include "solver/SolverSteps.h"

namespace keskor::solver {

using namespace keskor::numeric;
using namespace keskor::solver::detail;

Outcome CalculateArea(TriangleState &state, const NumberFormat &format)
{
    return FinishArea(state, format, ReadBack{});
}

namespace detail {

Outcome FinishArea(TriangleState &state, const NumberFormat &format, const ReadBack &known)
{
    return RunGuarded([&]() -> Outcome {
        const auto side = [&](Field field) {
            const std::optional<double> &value = known.Side(field);
            return value ? *value : ReadStored(state, field, format);
        };
        const double a = side(Field::SideA);
        const double b = side(Field::SideB);
        const double c = side(Field::SideC);
        const double angleA = ReadStored(state, Field::AngleA, format);
        const double angleB = ReadStored(state, Field::AngleB, format);
        const double angleC = ReadStored(state, Field::AngleC, format);

        const Extended product = known.heronProduct ? *known.heronProduct : HeronProduct(a, b, c);
        if (!(product > 0))
            return Notice(Rejection::ReadBackNotATriangle);

        const double area = StoreDouble(Sqrt(product));
        Write(state, Field::Area, area, format);

        // A right angle read back from its text decides the base itself:
        // the height is then the leg standing on that base.
        double height = 0;
        if (angleA == 90) {
            state.base = Base::C;
            state.rightTriangle = true;
            height = b;
        } else if (angleB == 90) {
            state.base = Base::A;
            state.rightTriangle = true;
            height = c;
        } else if (angleC == 90) {
            state.base = Base::B;
            state.rightTriangle = true;
            height = a;
        } else if (state.base) {
            const double baseSide = *state.base == Base::A ? a : *state.base == Base::B ? b : c;
            const Extended twiceArea = Mul(2, area);
            height = StoreDouble(Div(twiceArea, baseSide));
        }
        Write(state, Field::Height, height, format);
        return Finished();
    });
}

}  // namespace detail

}  // namespace keskor::solver
