#pragma once
// Building blocks shared by the solvers: reading a field into a stored
// double, Heron's product, and the outcomes a run can end with.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "numeric/NumberText.h"
#include "numeric/checked/CheckedArithmetic.h"
#include "platform/x87/FpuControl.h"
#include "solver/Triangle.h"

namespace keskor::solver::detail {

// A double read from a field's text (conversion, then the store).
double ReadStored(const TriangleState &state, Field field, const numeric::NumberFormat &format);

// What a mode's steps have read of the sides whose texts they leave as they
// are, and Heron's product when they took it of all three. The finishing
// computation reads every field back from its text; a text always reads as
// the same value, so it takes these instead of converting them once more.
struct ReadBack {
    std::array<std::optional<double>, 3> sides;  // A, B, C
    std::optional<numeric::Extended> heronProduct;

    std::optional<double> &Side(Field side) { return sides[SideIndex(side)]; }
    const std::optional<double> &Side(Field side) const { return sides[SideIndex(side)]; }

private:
    static std::size_t SideIndex(Field side)
    {
        return static_cast<std::size_t>(side) - static_cast<std::size_t>(Field::SideA);
    }
};

// ReadStored for an input side that the steps do not write, kept in `known`.
double ReadInputSide(const TriangleState &state, Field side, const numeric::NumberFormat &format, ReadBack &known);

// CalculateArea with what the steps have read already.
Outcome FinishArea(TriangleState &state, const numeric::NumberFormat &format, const ReadBack &known);

// An angle field's degrees turned into radians before the one store.
double ReadStoredRadians(const TriangleState &state, Field field, const numeric::NumberFormat &format);
// The same, giving the degrees as read too, for steps that test them.
double ReadStoredRadians(const TriangleState &state, Field field, const numeric::NumberFormat &format,
                         numeric::Extended &degrees);

// s = ((a + b) + c) / 2 stored, then (((s − a) × s) × (s − b)) × (s − c)
// at extended precision; the sides form a triangle when it is above 0.
numeric::Extended HeronProduct(double a, double b, double c);

// sin(angle) × side ÷ divisorSine, the sine of the angle facing `side`,
// which the caller takes once for every side it finds: the product kept at
// extended precision until the division; the quotient stored.
double LawOfSines(double angle, double side, numeric::Extended divisorSine);

// The angle (degrees, stored) between sides `first` and `second`, opposite
// `opposite`: ((first² + second²) − opposite²) / ((2·first)·second).
double AngleByCosines(double first, double second, double opposite);

void Write(TriangleState &state, Field field, double value, const numeric::NumberFormat &format);

Outcome Finished();
Outcome FocusOn(Field field);
// The first of the mode's input fields that is empty, in the order the
// window asks for them; none when every one holds text.
std::optional<Field> FirstEmptyInput(const TriangleState &state, Mode mode);
// The rejection's notice; `detail` follows its text.
Outcome Notice(Rejection rejection, std::string_view detail = {});

// Runs one solver body, turning a conversion error or arithmetic fault into
// the Error outcome; fields written before the fault keep their text.
template <typename Body>
Outcome RunGuarded(Body &&body)
{
    // No flag left by code outside the checked arithmetic may pose as a fault.
    // Clearing is slow, reading the status word much less so: clear only
    // when a fault flag is actually set.
    if ((platform::GetFpuStatus() & numeric::detail::kFaultFlags) != 0)
        platform::ClearFpuExceptions();
    try {
        return body();
    } catch (const numeric::EConvertError &error) {
        return Outcome{Outcome::Kind::Error, Field::SideA, error.Message()};
    } catch (const numeric::EMathError &error) {
        return Outcome{Outcome::Kind::Error, Field::SideA, error.what()};
    }
}

// What every mode's Calculate does around its own steps: no right angle
// yet, the first empty input takes the focus, then the steps under the fault
// guard and, once they have finished, the area and the height.
template <typename Steps>
Outcome SolveMode(Mode mode, TriangleState &state, const numeric::NumberFormat &format, Steps &&steps)
{
    state.rightTriangle = false;
    if (const std::optional<Field> empty = FirstEmptyInput(state, mode))
        return FocusOn(*empty);
    ReadBack known;
    const Outcome solved = RunGuarded([&] { return steps(known); });
    if (solved.kind != Outcome::Kind::Finished)
        return solved;
    return FinishArea(state, format, known);
}

}  // namespace keskor::solver::detail
