#pragma once
// A mode or a base as typed on the command line or in a batch row.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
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

// A name of three letters as one word, each letter in lower case; a byte
// folds to a lower-case letter only when it is that letter in either case.
constexpr std::uint32_t FoldedWord(std::string_view name)
{
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < 3; ++i)
        word |= static_cast<std::uint32_t>(static_cast<unsigned char>(name[i]) | 0x20U) << (8 * i);
    return word;
}

constexpr bool EveryModeNameThreeLetters()
{
    for (const solver::ModeRow &row : solver::kModeTable) {
        if (row.name.size() != 3)
            return false;
        for (const char c : row.name) {
            if (c < 'A' || c > 'Z')
                return false;
        }
    }
    return true;
}

inline constexpr auto kFoldedModeNames = [] {
    static_assert(EveryModeNameThreeLetters());
    std::array<std::uint32_t, std::size(solver::kModeTable)> words{};
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = FoldedWord(solver::kModeTable[i].name);
    return words;
}();

constexpr bool BasesInLetterOrder()
{
    for (std::size_t i = 0; i < solver::kBases.size(); ++i) {
        const std::string_view letter = BaseLetter(solver::kBases[i]);
        if (letter.size() != 1 || letter[0] != static_cast<char>('A' + i))
            return false;
    }
    return true;
}

}  // namespace parsing_detail

// The name of any mode of the mode table ("SSS" ... "ASA"), in either case.
// Inline, as ParseBase: a batch reads both on every row. A batch's modes
// come in any order, so the name is matched against every row's at once,
// choosing without a branch on which one it is.
constexpr std::optional<solver::Mode> ParseMode(std::string_view text)
{
    if (text.size() != 3)
        return std::nullopt;
    const std::uint32_t word = parsing_detail::FoldedWord(text);
    std::size_t match = std::size(solver::kModeTable);
    for (std::size_t i = 0; i < std::size(solver::kModeTable); ++i)
        match = word == parsing_detail::kFoldedModeNames[i] ? i : match;
    if (match == std::size(solver::kModeTable))
        return std::nullopt;
    return solver::kModeTable[match].mode;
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
    // The letter is the base's place in kBases, with no branch on which
    // base it is: a batch's bases come in any order.
    static_assert(parsing_detail::BasesInLetterOrder());
    const auto index = static_cast<std::size_t>(static_cast<unsigned char>(parsing_detail::Upper(text[0])) - 'A');
    if (index >= solver::kBases.size())
        return std::nullopt;
    return solver::kBases[index];
}

}  // namespace keskor::solve_cli
