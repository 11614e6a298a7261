#include "ModeBaseParsing.h"

#include <cstddef>
#include <iterator>

#include "ColumnNames.h"

namespace keskor::solve_cli {
namespace {

char Upper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

void AppendName(std::string &out, std::string_view name, Letters letters)
{
    for (const char c : name)
        out += letters == Letters::Lower ? Lower(c) : c;
}

bool SameLetters(std::string_view text, std::string_view upper)
{
    if (text.size() != upper.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (Upper(text[i]) != upper[i])
            return false;
    }
    return true;
}

}  // namespace

std::optional<solver::Mode> ParseMode(std::string_view text)
{
    for (const solver::ModeRow &row : solver::kModeTable) {
        if (SameLetters(text, row.name))
            return row.mode;
    }
    return std::nullopt;
}

std::string ModeChoices(Letters letters)
{
    constexpr std::size_t kCount = std::size(solver::kModeTable);
    std::string out;
    for (std::size_t i = 0; i < kCount; ++i) {
        if (i > 0)
            out += i + 1 == kCount ? " or " : ", ";
        AppendName(out, solver::kModeTable[i].name, letters);
    }
    return out;
}

std::string ModeAlternatives()
{
    std::string out;
    for (const solver::ModeRow &row : solver::kModeTable) {
        if (!out.empty())
            out += '|';
        AppendName(out, row.name, Letters::Lower);
    }
    return out;
}

std::optional<solver::Base> ParseBase(std::string_view text)
{
    for (const solver::Base base : solver::kBases) {
        if (SameLetters(text, BaseLetter(base)))
            return base;
    }
    return std::nullopt;
}

}  // namespace keskor::solve_cli
