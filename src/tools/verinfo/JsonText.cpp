/*
 * Builds quoted JSON literals from raw bytes. Both entry points share one escaper that expects
 * valid UTF-8 and differ in how they get there: one repairs the whole text first, the other walks
 * a name sequence by sequence and escapes stray bytes one at a time, so that nothing is lost.
 */
#include "tools/verinfo/JsonText.h"

#include "platform/versioninfo/UnicodeText.h"

#include <unicode/utf8.h>

#include <cstdint>
#include <cstdio>

namespace keskor::tools {

namespace {

// Replaces every ill-formed UTF-8 sequence with U+FFFD.
std::string ValidUtf8(std::string_view text)
{
    return platform::Utf16ToUtf8(platform::Utf8ToUtf16(text));
}

// `valid` must be well-formed UTF-8: bytes from 0x80 up are copied as they are.
void AppendEscaped(std::string &out, std::string_view valid)
{
    for (const char c : valid) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // Without the cast, a signed char such as 0xC3 would be negative and be escaped as a
            // control character.
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
}

}  // namespace

std::string JsonString(std::string_view text)
{
    std::string out = "\"";
    AppendEscaped(out, ValidUtf8(text));
    out += '"';
    return out;
}

std::string JsonFileName(std::string_view name)
{
    std::string out = "\"";
    const auto length = static_cast<std::int32_t>(name.size());
    std::int32_t i = 0;
    while (i < length) {
        const std::int32_t start = i;
        UChar32 c = 0;
        // Moves i past one sequence, and sets c below zero if it is ill-formed.
        U8_NEXT(name.data(), i, length, c);
        if (c >= 0) {
            AppendEscaped(out, name.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
            continue;
        }
        for (std::int32_t j = start; j < i; ++j) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\udc%02x",
                          static_cast<unsigned char>(name[static_cast<std::size_t>(j)]));
            out += escaped;
        }
    }
    out += '"';
    return out;
}

}  // namespace keskor::tools
