#pragma once

#include <cstdint>
#include <string>

namespace keskor::platform {

// The English display name Windows gives a language id, e.g. 0x0409
// "English (United States)"; empty for an id it does not know. UTF-8.
std::string LanguageDisplayName(std::uint16_t languageId);

// The Windows language id of an ICU locale id ("sr_RS_LATIN" 0x241A); 0 for
// one that Windows has no id for.
std::uint16_t WindowsLanguageId(const char *locale);

// The Windows language id of the user's locale (0x007F for the C locale).
std::uint16_t UserLanguageId();

}  // namespace keskor::platform
