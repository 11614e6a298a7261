#pragma once
// Writing CSV fields: a field is quoted (with "" for each quote inside) when
// it holds a comma, a quote, a line end, or a blank at either end, so that
// any reader that follows RFC 4180 gets the text back unchanged.
//
// The test for the plain case is inline: a batch row writes a dozen fields,
// nearly all of them numbers, and a call each cost more than the test.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace keskor::solve_cli {

namespace detail {

inline constexpr std::uint64_t kEveryByte = 0x0101010101010101;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080;

// Whether any of the eight bytes in `word` is `c` (exact: the classic
// zero-byte test may misplace a match, but never invents or loses one).
inline bool HasByte(std::uint64_t word, char c)
{
    const std::uint64_t x = word ^ (kEveryByte * static_cast<unsigned char>(c));
    return ((x - kEveryByte) & ~x & kHighBits) != 0;
}

// The special bytes are all below '-' (0x2D), which the bytes of a number
// are not: a word without such a low byte needs no closer look.
inline bool HasSpecialByte(std::uint64_t word)
{
    if (((word - kEveryByte * 0x2D) & ~word & kHighBits) == 0)
        return false;
    return HasByte(word, ',') || HasByte(word, '"') || HasByte(word, '\r') || HasByte(word, '\n');
}

// Eight bytes at a time, the last eight overlapping the word before them:
// a field is mostly a number of a dozen characters. A shorter field is looked
// at byte by byte.
inline bool HasSpecial(std::string_view field)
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

inline bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Appends `field` in quotes, each quote doubled.
void AppendQuoted(std::string &out, std::string_view field);

}  // namespace detail

inline bool CsvNeedsQuotes(std::string_view field)
{
    if (field.empty())
        return false;
    if (detail::IsBlank(field.front()) || detail::IsBlank(field.back()))
        return true;
    return detail::HasSpecial(field);
}

// Appends `field`, quoted when it needs it, to `out`.
inline void AppendCsvField(std::string &out, std::string_view field)
{
    if (CsvNeedsQuotes(field)) {
        detail::AppendQuoted(out, field);
    } else {
        out += field;
    }
}

}  // namespace keskor::solve_cli
