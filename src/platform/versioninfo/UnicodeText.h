#pragma once

#include <string>
#include <string_view>

namespace keskor::platform {

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view units);

// UTF-8 to UTF-16; each ill-formed sequence becomes one U+FFFD. NULs are kept.
std::u16string Utf8ToUtf16(std::string_view text);

// True when the two names are equal under Unicode case folding, the way the
// version functions compare keys.
bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b);

}  // namespace keskor::platform
