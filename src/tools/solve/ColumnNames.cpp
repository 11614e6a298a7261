/*
 * Looks up a base's letter by its enum value, so the table must keep the order of solver::Base.
 */
#include "ColumnNames.h"

#include <array>
#include <cstddef>

namespace keskor::solve_cli {
namespace {

constexpr std::array<std::string_view, 3> kBaseLetters = {"A", "B", "C"};

}  // namespace

std::string_view BaseLetter(std::optional<solver::Base> base)
{
    return base ? kBaseLetters[static_cast<std::size_t>(*base)] : std::string_view();
}

}  // namespace keskor::solve_cli
