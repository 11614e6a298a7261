#include "platform/locale/DecimalSeparator.h"

#include <windows.h>

#include <array>
#include <utility>

#include "platform/locale/DecimalSeparatorRule.h"

namespace keskor::platform {

// The user's regional setting, read anew on each call so that a change of
// settings is seen.
LocaleDecimalSeparator ReadLocaleDecimalSeparator()
{
    std::array<wchar_t, 8> separator{};  // the setting holds at most 4 characters
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator.data(), static_cast<int>(separator.size())) ==
            0 ||
        separator[0] == L'\0')
        return {};
    // Its first character, a surrogate pair included, as UTF-8.
    const int units = IS_HIGH_SURROGATE(separator[0]) && IS_LOW_SURROGATE(separator[1]) ? 2 : 1;
    std::array<char, 8> bytes{};
    const int length = WideCharToMultiByte(CP_UTF8, 0, separator.data(), units, bytes.data(),
                                           static_cast<int>(bytes.size()), nullptr, nullptr);
    if (length <= 0)
        return {".", "the regional decimal separator cannot be read; \".\" is used instead"};
    std::string utf8(bytes.data(), static_cast<std::size_t>(length));
    if (std::string why = DecimalSeparatorProblem(utf8); !why.empty())
        return {".", "the regional decimal separator cannot be used (" + why + "); \".\" is used instead"};
    return {std::move(utf8), {}};
}

std::string ReadDecimalSeparator()
{
    return ReadLocaleDecimalSeparator().separator;
}

}  // namespace keskor::platform
