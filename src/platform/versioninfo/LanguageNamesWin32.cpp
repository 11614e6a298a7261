#include "platform/versioninfo/LanguageNames.h"

#include "platform/versioninfo/UnicodeText.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <string>

namespace keskor::platform {

// On Windows the system's own names: the reader then names a language as the
// real version functions do.
std::string LanguageDisplayName(std::uint16_t languageId)
{
    std::array<wchar_t, 256> name{};
    const DWORD length = VerLanguageNameW(languageId, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0)
        return {};
    const std::u16string units(reinterpret_cast<const char16_t *>(name.data()),
                               std::min<std::size_t>(length, name.size() - 1));
    return Utf16ToUtf8(units);
}

std::uint16_t WindowsLanguageId(const char *locale)
{
    // "sr_Latn_RS" is "sr-Latn-RS" to Windows.
    std::string name(locale != nullptr ? locale : "");
    std::replace(name.begin(), name.end(), '_', '-');
    const std::u16string wide = Utf8ToUtf16(name);
    return LANGIDFROMLCID(LocaleNameToLCID(reinterpret_cast<const wchar_t *>(wide.c_str()), 0));
}

std::uint16_t UserLanguageId()
{
    return GetUserDefaultUILanguage();
}

}  // namespace keskor::platform
