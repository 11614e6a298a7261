#pragma once
// Which characters can be the decimal separator, whether it comes from the
// user's locale or from the command line.

#include <string>
#include <string_view>

namespace keskor::platform {

// Why `text` cannot be the decimal separator, empty when it can: it must be
// one character (valid UTF-8), and not one that already has a meaning in a
// number (a digit, a sign, "E", a blank), a control character, or a
// noncharacter (which XML, and so a drawing, cannot hold).
std::string DecimalSeparatorProblem(std::string_view text);

}  // namespace keskor::platform
