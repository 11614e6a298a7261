#include "DecimalSeparator.h"

#include <windows.h>

#include <array>

namespace keskor::platform {

// The user's regional setting, read anew on each call so that a change of
// settings is seen.
std::string ReadDecimalSeparator()
{
    std::array<wchar_t, 8> separator{};  // the setting holds at most 4 characters
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator.data(), static_cast<int>(separator.size())) ==
            0 ||
        separator[0] == L'\0')
        return ".";
    // Its first character, a surrogate pair included, as UTF-8.
    const int units = IS_HIGH_SURROGATE(separator[0]) && IS_LOW_SURROGATE(separator[1]) ? 2 : 1;
    std::array<char, 8> bytes{};
    const int length = WideCharToMultiByte(CP_UTF8, 0, separator.data(), units, bytes.data(),
                                           static_cast<int>(bytes.size()), nullptr, nullptr);
    return length > 0 ? std::string(bytes.data(), static_cast<std::size_t>(length)) : std::string(".");
}

}  // namespace keskor::platform
