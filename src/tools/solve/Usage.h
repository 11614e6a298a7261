#pragma once

#include <string_view>

namespace keskor::solve_cli {

// The short reminder printed after a usage error.
std::string_view UsageText();
// The full explanation printed by --help.
std::string_view HelpText();

}  // namespace keskor::solve_cli
