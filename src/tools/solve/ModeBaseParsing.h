#pragma once
// A mode or a base as typed on the command line or in a batch row.

#include <optional>
#include <string_view>

#include "Vocabulary.h"

namespace keskor::solve_cli {

// "SSS", "SSA", "SAA", "SAS" or "ASA", in either case.
std::optional<solver::Mode> ParseMode(std::string_view text);
// "A", "B" or "C", in either case.
std::optional<solver::Base> ParseBase(std::string_view text);

}  // namespace keskor::solve_cli
