/*
 * Builds the lists of mode names for messages and the usage line straight from the mode table, so
 * a mode added there shows up in both.
 */
#include "tools/solve/ModeBaseParsing.h"

#include <cstddef>
#include <iterator>

namespace keskor::solve_cli {
namespace {

char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

void AppendName(std::string &out, std::string_view name, Letters letters)
{
    for (const char c : name)
        out += letters == Letters::Lower ? Lower(c) : c;
}

}  // namespace

std::string ModeChoices(Letters letters)
{
    constexpr std::size_t kCount = std::size(solver::kModeTable);
    std::string out;
    for (std::size_t i = 0; i < kCount; ++i) {
        // The last name takes " or " and those between take ", ": with five modes, i = 4 gives "
        // or ".
        if (i > 0)
            out += i + 1 == kCount ? " or " : ", ";
        AppendName(out, solver::kModeTable[i].name, letters);
    }
    return out;
}

std::string ModeAlternatives()
{
    std::string out;
    // An empty result marks the first name, which gets no bar before it.
    for (const solver::ModeRow &row : solver::kModeTable) {
        if (!out.empty())
            out += '|';
        AppendName(out, row.name, Letters::Lower);
    }
    return out;
}

}  // namespace keskor::solve_cli
