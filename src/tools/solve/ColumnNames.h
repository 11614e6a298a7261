#pragma once
// The batch's words for the window's fields and the base choice: the CSV
// headers, the column (and JSON key) of each field, and the letter of each
// base.

#include <optional>
#include <string_view>

#include "Vocabulary.h"

namespace keskor::solve_cli {

inline constexpr std::string_view kBatchInputHeader = "mode,base,side_a,side_b,side_c,angle_a,angle_b,angle_c";
// Without the columns that output options add.
inline constexpr std::string_view kBatchOutputHeader =
    "outcome,message,side_a,side_b,side_c,angle_a,angle_b,angle_c,area,height,base,right_triangle";

// "side_a" ... "angle_c", "area", "height".
std::string_view ColumnName(solver::Field field);

// "A", "B", "C"; empty for no base.
std::string_view BaseLetter(std::optional<solver::Base> base);

}  // namespace keskor::solve_cli
