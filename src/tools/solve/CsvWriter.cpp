#include "CsvWriter.h"

#include <cstdint>
#include <cstring>

namespace keskor::solve_cli {
namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

constexpr std::uint64_t kEveryByte = 0x0101010101010101;
constexpr std::uint64_t kHighBits = 0x8080808080808080;

// Whether any of the eight bytes in `word` is `c` (exact: the classic
// zero-byte test may misplace a match, but never invents or loses one).
bool HasByte(std::uint64_t word, char c)
{
    const std::uint64_t x = word ^ (kEveryByte * static_cast<unsigned char>(c));
    return ((x - kEveryByte) & ~x & kHighBits) != 0;
}

// The special bytes are all below '-' (0x2D), which the bytes of a number
// are not: a word without such a low byte needs no closer look.
bool HasByteBelowMinus(std::uint64_t word)
{
    return ((word - kEveryByte * 0x2D) & ~word & kHighBits) != 0;
}

bool HasSpecialByte(std::uint64_t word)
{
    if (!HasByteBelowMinus(word))
        return false;
    return HasByte(word, ',') || HasByte(word, '"') || HasByte(word, '\r') || HasByte(word, '\n');
}

// Eight bytes at a time, the last eight overlapping the word before them:
// a field is mostly a number of a dozen characters. A shorter field is looked
// at byte by byte.
bool HasSpecial(std::string_view field)
{
    const std::size_t size = field.size();
    if (size < 8) {
        for (const char c : field) {
            if (c == ',' || c == '"' || c == '\r' || c == '\n')
                return true;
        }
        return false;
    }
    std::uint64_t word;
    for (std::size_t i = 0; i + 8 < size; i += 8) {
        std::memcpy(&word, field.data() + i, 8);
        if (HasSpecialByte(word))
            return true;
    }
    std::memcpy(&word, field.data() + size - 8, 8);
    return HasSpecialByte(word);
}

}  // namespace

bool CsvNeedsQuotes(std::string_view field)
{
    if (field.empty())
        return false;
    if (IsBlank(field.front()) || IsBlank(field.back()))
        return true;
    return HasSpecial(field);
}

void AppendCsvField(std::string &out, std::string_view field)
{
    if (!CsvNeedsQuotes(field)) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace keskor::solve_cli
