/*
 * Turns field texts into stored doubles, works out sides, angles and Heron's product, and builds
 * the outcomes that end a run. Intermediate values stay Extended and are rounded by StoreDouble at
 * chosen points, so moving a store can change a result's last digits.
 */
#include "solver/SolverSteps.h"

#include <utility>

namespace keskor::solver::detail {

using namespace keskor::numeric;

double ReadStored(const TriangleState &state, Field field, const NumberFormat &format)
{
    return StoreDouble(TextToNumber(state[field], format));
}

double ReadInputSide(const TriangleState &state, Field side, const NumberFormat &format, ReadBack &known)
{
    const double value = ReadStored(state, side, format);
    // Pass only SideA, SideB or SideC: the field's offset from SideA indexes a three-element
    // array.
    known.Side(side) = value;
    return value;
}

double ReadStoredRadians(const TriangleState &state, Field field, const NumberFormat &format)
{
    Extended degrees;
    return ReadStoredRadians(state, field, format, degrees);
}

double ReadStoredRadians(const TriangleState &state, Field field, const NumberFormat &format, Extended &degrees)
{
    degrees = TextToNumber(state[field], format);
    return StoreDouble(DegreesToRadians(degrees));
}

Extended HeronProduct(double a, double b, double c)
{
    const Extended sum = Add(Add(a, b), c);
    // Only the half sum is rounded to double here. Sides 3, 4 and 5 give s = 6, then 18, 36 and
    // 36, whose root is the area 6.
    const double s = StoreDouble(Div(sum, 2));
    Extended product = Mul(Sub(s, a), s);
    product = Mul(product, Sub(s, b));
    product = Mul(product, Sub(s, c));
    return product;
}

double LawOfSines(double angle, double side, Extended divisorSine)
{
    const Extended product = Mul(Sine(angle), side);
    return StoreDouble(Div(product, divisorSine));
}

double AngleByCosines(double first, double second, double opposite)
{
    const Extended firstSquare = Mul(first, first);
    const Extended secondSquare = Mul(second, second);
    const Extended oppositeSquare = Mul(opposite, opposite);
    // Sides 2, 2 and 2 give 4 / 8 = 0.5, so 60 degrees.
    const Extended numerator = Sub(Add(firstSquare, secondSquare), oppositeSquare);
    const Extended denominator = Mul(Mul(2, first), second);
    const Extended cosine = Div(numerator, denominator);
    return StoreDouble(RadiansToDegrees(ArcCosine(cosine)));
}

void Write(TriangleState &state, Field field, double value, const NumberFormat &format)
{
    NumberToText(value, format, state[field]);
}

Outcome Finished()
{
    return Outcome{};
}

Outcome FocusOn(Field field)
{
    return Outcome{Outcome::Kind::Focus, field, {}};
}

std::optional<Field> FirstEmptyInput(const TriangleState &state, Mode mode)
{
    for (const Field input : InputFields(mode)) {
        // A text of blanks counts as filled here and goes on to the solver's number reading.
        if (state[input].empty())
            return input;
    }
    return std::nullopt;
}

Outcome Notice(Rejection rejection, std::string_view detail)
{
    std::string message(NoticeText(rejection));
    message += detail;
    // SideA is a filler: focus has meaning for the Focus kind alone.
    return Outcome{Outcome::Kind::Notice, Field::SideA, std::move(message), rejection};
}

}  // namespace keskor::solver::detail
