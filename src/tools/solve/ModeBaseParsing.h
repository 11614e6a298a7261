#pragma once
// A mode or a base as typed on the command line or in a batch row.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "solver/Vocabulary.h"
#include "tools/solve/ColumnNames.h"

namespace keskor::solve_cli {

namespace parsing_detail {

constexpr char Upper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool SameLetters(std::string_view text, std::string_view upper)
{
    if (text.size() != upper.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (Upper(text[i]) != upper[i])
            return false;
    }
    return true;
}

}  // namespace parsing_detail

// The name of any mode of the mode table ("SSS" ... "ASA"), in either case.
// Inline, as ParseBase: a batch reads both on every row.
constexpr std::optional<solver::Mode> ParseMode(std::string_view text)
{
    for (const solver::ModeRow &row : solver::kModeTable) {
        if (parsing_detail::SameLetters(text, row.name))
            return row.mode;
    }
    return std::nullopt;
}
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
constexpr std::optional<solver::Base> ParseBase(std::string_view text)
{
    if (text.size() != 1)
        return std::nullopt;
    const char letter = parsing_detail::Upper(text[0]);
    for (const solver::Base base : solver::kBases) {
        if (BaseLetter(base)[0] == letter)
            return base;
    }
    return std::nullopt;
}

}  // namespace keskor::solve_cli
