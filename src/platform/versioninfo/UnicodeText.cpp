/*
 * Converts between UTF-16 and UTF-8 one code point at a time with ICU's macros. Whatever does not
 * decode is replaced before appending, because the unsafe append macros check nothing.
 */
#include "platform/versioninfo/UnicodeText.h"

// Only ICU's header macros, so this builds where the library is not at hand.
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace keskor::platform {

std::string Utf16ToUtf8(std::u16string_view units)
{
    std::string text;
    // Three bytes per unit is the worst case: a surrogate pair takes 4 bytes for its two units.
    text.reserve(units.size() * 3);
    const auto length = static_cast<int32_t>(units.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U16_NEXT(units.data(), i, length, c);
        // U16_NEXT returns an unpaired surrogate as it is.
        if (U_IS_SURROGATE(c))
            c = 0xFFFD;
        char bytes[U8_MAX_LENGTH];
        int32_t used = 0;
        U8_APPEND_UNSAFE(bytes, used, c);
        text.append(bytes, static_cast<std::size_t>(used));
    }
    return text;
}

std::u16string Utf8ToUtf16(std::string_view text)
{
    std::u16string units;
    units.reserve(text.size());
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(text.data(), i, length, c);
        // U8_NEXT reports an ill-formed sequence as a negative value, having already moved i past
        // it.
        if (c < 0)
            c = 0xFFFD;
        char16_t pair[U16_MAX_LENGTH];
        int32_t used = 0;
        U16_APPEND_UNSAFE(pair, used, c);
        units.append(pair, static_cast<std::size_t>(used));
    }
    return units;
}

}  // namespace keskor::platform
