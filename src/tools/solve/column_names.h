#pragma once
// The batch's words for the window's fields and the base choice: the CSV
// column (and JSON key) of each field, and the letter of each base.

#include <optional>
#include <string_view>

#include "vocabulary.h"

namespace keskor::solve {

// "side_a" ... "angle_c", "area", "height".
std::string_view ColumnName(solver::Field field);

// "A", "B", "C"; empty for no base.
std::string_view BaseLetter(std::optional<solver::Base> base);

}  // namespace keskor::solve
