#pragma once
// The window's own words, as the command line prints them: captions, the
// base names, the right-angle notice and the default error report's text.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "triangle.h"

namespace keskor::solve {

inline constexpr std::string_view kRightTriangleNotice = "This is a right triangle.";
inline constexpr std::string_view kBaseGroupCaption = "Base";

// "Side A" ... "Angle c", "Area", "Height:" (without accelerator marks).
std::string_view FieldCaption(solver::Field field);
// The batch's column names: "side_a" ... "angle_c", "area", "height".
std::string_view ColumnName(solver::Field field);

// Base item index 0..2 to "A".."C" and to "Base A".."Base C".
std::string_view BaseLetter(int base);
std::string_view BaseCaption(int base);

// "SSS", "SSA", "SAA", "SAS", "ASA" or the letters "A", "B", "C", in either case.
std::optional<solver::Mode> ParseMode(std::string_view text);
std::optional<int> ParseBase(std::string_view text);

// The default error report's text: the message with "." appended when its
// last character sorts after "." (a letter or digit gets one; "!", ")" and
// "." do not).
std::string ErrorReportText(std::string_view message);

// Outside text made safe to echo in a diagnostic: printable ASCII stays,
// every other byte becomes \xNN, and text longer than `limit` is cut short.
std::string Printable(std::string_view text, std::size_t limit = 40);

}  // namespace keskor::solve
