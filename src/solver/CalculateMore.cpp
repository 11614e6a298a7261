// Perimeter, radii, medians and heights from the sides as displayed. Each value is one extended expression, stored
// once.

#include "solver/MoreResults.h"
#include "solver/SolverSteps.h"

namespace keskor::solver {

using namespace keskor::numeric;
using namespace keskor::solver::detail;

namespace {

// ½·√(((2·first²) + (2·second²)) − opposite²): the median to `opposite`.
double Median(double first, double second, double opposite)
{
    const Extended sum = Add(Mul(2, Mul(first, first)), Mul(2, Mul(second, second)));
    return StoreDouble(Div(Sqrt(Sub(sum, Mul(opposite, opposite))), 2));
}

}  // namespace

Outcome CalculateMore(const TriangleState &state, const NumberFormat &format, MoreResults &more)
{
    return RunGuarded([&]() -> Outcome {
        const double a = ReadStored(state, Field::SideA, format);
        const double b = ReadStored(state, Field::SideB, format);
        const double c = ReadStored(state, Field::SideC, format);
        // The area exactly as the finishing computation stored it, so that
        // the height to the chosen base matches the Height field.
        const double area = StoreDouble(Sqrt(HeronProduct(a, b, c)));

        const double perimeter = StoreDouble(Add(Add(a, b), c));
        const double inradius = StoreDouble(Div(Mul(2, area), perimeter));
        const double circumradius = StoreDouble(Div(Mul(Mul(a, b), c), Mul(4, area)));
        const std::array<double, 3> medians = {Median(b, c, a), Median(a, c, b), Median(a, b, c)};
        const std::array<double, 3> sides = {a, b, c};
        std::array<double, 3> heights{};
        for (std::size_t i = 0; i < 3; ++i)
            heights[i] = StoreDouble(Div(Mul(2, area), sides[i]));

        NumberToText(perimeter, format, more.perimeter);
        NumberToText(inradius, format, more.inradius);
        NumberToText(circumradius, format, more.circumradius);
        for (std::size_t i = 0; i < 3; ++i) {
            NumberToText(medians[i], format, more.medians[i]);
            NumberToText(heights[i], format, more.heights[i]);
        }
        return Finished();
    });
}

}  // namespace keskor::solver
