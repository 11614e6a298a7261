/*
 * Makes text fit to show on a terminal by replacing control characters, broken UTF-8 and
 * characters that reorder or break lines with visible escapes. It decodes one character at a time
 * and copies the others byte for byte.
 */
#include "tools/text/TerminalText.h"

#include <unicode/utf8.h>

#include <cstdint>
#include <cstdio>

namespace keskor::tools {

namespace {

void AppendEscape(std::string &out, const char *format, unsigned value)
{
    char escaped[16];
    std::snprintf(escaped, sizeof escaped, format, value);
    out += escaped;
}

// Characters without a glyph that change the order or the lines of the
// text around them.
bool ReordersOrBreaks(UChar32 c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) ||
           c == 0x2028 || c == 0x2029;
}

}  // namespace

std::string TerminalText(std::string_view text, Layout layout)
{
    std::string out;
    out.reserve(text.size());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t i = 0;
    while (i < length) {
        const std::int32_t start = i;
        UChar32 c = 0;
        // Moves i past the character and makes c negative when the bytes are not valid UTF-8.
        U8_NEXT(text.data(), i, length, c);
        if (c < 0) {
            // Each broken byte gets its own escape, so a lone FF becomes \xff.
            for (std::int32_t j = start; j < i; ++j)
                AppendEscape(out, "\\x%02x", static_cast<unsigned char>(text[static_cast<std::size_t>(j)]));
        } else if (c == '\n') {
            out += layout == Layout::Keep ? "\n" : "\\n";
        } else if (c == '\r') {
            // Escaped in both layouts, because a carriage return would let later text overwrite
            // the line.
            out += "\\r";
        } else if (c == '\t') {
            out += layout == Layout::Keep ? "\t" : "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            AppendEscape(out, "\\x%02x", static_cast<unsigned>(c));
        } else if ((c >= 0x80 && c <= 0x9F) || ReordersOrBreaks(c)) {
            AppendEscape(out, "\\u%04x", static_cast<unsigned>(c));
        } else {
            out.append(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
        }
    }
    return out;
}

}  // namespace keskor::tools
