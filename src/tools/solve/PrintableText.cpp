/*
 * Makes outside text fit to print in a diagnostic, byte by byte.
 */
#include "tools/solve/PrintableText.h"

namespace keskor::solve_cli {

std::string Printable(std::string_view text, std::size_t limit)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    const std::size_t shown = text.size() > limit ? limit : text.size();
    for (std::size_t i = 0; i < shown; ++i) {
        // Unsigned, so bytes from 0x80 up stay positive and byte >> 4 stays within kHex: 0xE9
        // comes out as \xe9.
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            out += static_cast<char>(byte);
        } else {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    if (shown < text.size())
        out += "...";
    return out;
}

}  // namespace keskor::solve_cli
