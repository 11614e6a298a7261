/*
 * Decides whether a string can serve as the decimal separator, answering with a reason for refusal
 * or an empty string. The text is first decoded strictly as one UTF-8 character, and the rules are
 * then applied to its code point.
 */
#include "platform/locale/DecimalSeparatorRule.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace keskor::platform {
namespace {

// The code point of `text` when it is exactly one well-formed UTF-8 character.
std::optional<std::uint32_t> SingleCodePoint(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    std::uint32_t code = 0;
    // The lowest code point that needs this length. It refuses overlong forms: C0 AE decodes to
    // 0x2E, a plain ".", which is below 0x80.
    std::uint32_t smallest = 0;
    if (lead < 0x80) {
        length = 1, code = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1Fu, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0Fu, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07u, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    // Catches both a cut-off sequence and further characters after the first, and keeps the loop
    // below within the text.
    if (text.size() != length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        // Each following byte adds six bits: D9 AB starts as 0x19 and becomes 0x66B.
        code = (code << 6) | (next & 0x3Fu);
    }
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    return code;
}

}  // namespace

std::string DecimalSeparatorProblem(std::string_view text)
{
    const std::optional<std::uint32_t> code = SingleCodePoint(text);
    if (!code)
        return "the decimal separator must be a single character";
    const std::uint32_t c = *code;
    // The blank, 0x20, passes here and is refused by the next test; the no-break space, 0xA0,
    // passes both.
    if (c < 0x20 || (c >= 0x7F && c < 0xA0))
        return "the decimal separator cannot be a control character";
    if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'E' || c == 'e' || c == ' ')
        return "the decimal separator cannot be a digit, a sign, \"E\" or a blank";
    // The mask ignores the plane, so the last two code points of each one match, such as 0x1FFFE
    // and 0x1FFFF.
    if ((c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE)
        return "the decimal separator cannot be a noncharacter";
    return {};
}

}  // namespace keskor::platform
