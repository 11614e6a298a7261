#pragma once
// The batch's input: its header and the letter of each base. The output's
// columns are in OutputColumns.h.

#include <cstddef>
#include <optional>
#include <string_view>

#include "solver/Vocabulary.h"

namespace keskor::solve_cli {

inline constexpr std::string_view kBatchInputHeader = "mode,base,side_a,side_b,side_c,angle_a,angle_b,angle_c";
// Mode, base and the six fields that can be given.
inline constexpr std::size_t kBatchInputColumns = 8;
static_assert(kBatchInputHeader.find(",angle_c") + 8 == kBatchInputHeader.size());

// "A", "B", "C"; empty for no base. Inline: every batch row writes one.
constexpr std::string_view BaseLetter(std::optional<solver::Base> base)
{
    constexpr std::string_view kLetters = "ABC";
    return base ? kLetters.substr(static_cast<std::size_t>(*base), 1) : std::string_view();
}

}  // namespace keskor::solve_cli
