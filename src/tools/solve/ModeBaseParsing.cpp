#include "ModeBaseParsing.h"

#include <array>
#include <cstddef>

#include "ColumnNames.h"

namespace keskor::solve_cli {
namespace {

constexpr std::array<solver::Mode, 5> kModes = {solver::Mode::SSS, solver::Mode::SSA, solver::Mode::SAA,
                                                solver::Mode::SAS, solver::Mode::ASA};

char Upper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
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
    for (const solver::Mode mode : kModes) {
        if (SameLetters(text, solver::ModeName(mode)))
            return mode;
    }
    return std::nullopt;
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
