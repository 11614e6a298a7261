#pragma once
// The sentences shown instead of a drawing when the fields describe no
// triangle.

#include <string>
#include <string_view>

#include "solver/Vocabulary.h"

namespace keskor::drawing::detail {

inline constexpr std::string_view kFieldsEmpty = "Nothing to draw: the fields are empty.";
inline constexpr std::string_view kSidesMakeNoTriangle = "Nothing to draw: these sides make no triangle.";
inline constexpr std::string_view kValuesOutOfRange = "Nothing to draw: the values are out of range.";
inline constexpr std::string_view kSideNotAboveZero = "Nothing to draw: a side is not above 0.";
inline constexpr std::string_view kOutOfDrawingRange = "Nothing to draw: the sides are out of the drawing's range.";
inline constexpr std::string_view kRejected = "Nothing to draw: these values make no triangle.";
inline constexpr std::string_view kCalculationFailed = "Nothing to draw: the calculation ended in an error.";

// "Nothing to draw: Side A is empty."
inline std::string FieldIsEmpty(solver::Field field)
{
    return "Nothing to draw: " + std::string(solver::FieldCaption(field)) + " is empty.";
}

// "Nothing to draw: Angle b is not a number."
inline std::string FieldIsNotANumber(solver::Field field)
{
    return "Nothing to draw: " + std::string(solver::FieldCaption(field)) + " is not a number.";
}

}  // namespace keskor::drawing::detail
