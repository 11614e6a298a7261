#pragma once
// A mode or a base as typed on the command line or in a batch row.

#include <optional>
#include <string>
#include <string_view>

#include "Vocabulary.h"

namespace keskor::solve_cli {

// The name of any mode of the mode table ("SSS" ... "ASA"), in either case.
std::optional<solver::Mode> ParseMode(std::string_view text);
// The modes for a message, in the table's order: "SSS, SSA, SAA, SAS or ASA",
// or in lower case as the command line takes them.
enum class Letters {
    Upper,
    Lower
};
std::string ModeChoices(Letters letters);
// "sss|ssa|saa|sas|asa", for the usage line.
std::string ModeAlternatives();
// "A", "B" or "C", in either case.
std::optional<solver::Base> ParseBase(std::string_view text);

}  // namespace keskor::solve_cli
