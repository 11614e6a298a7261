#include "LanguageNames.h"

#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace keskor::platform {

namespace {

struct NamedLanguage {
    std::uint16_t id;
    std::string_view name;
};

// Only the ids where ICU's English wording differs from what Windows shows.
constexpr std::array kWindowsWording{
    NamedLanguage{0x0000, "Language Neutral"},
    NamedLanguage{0x007F, "Invariant Language (Invariant Country)"},
    NamedLanguage{0x0403, "Catalan (Catalan)"},
    NamedLanguage{0x0405, "Czech (Czech Republic)"},
    NamedLanguage{0x0412, "Korean (Korea)"},
    NamedLanguage{0x0414, "Norwegian, Bokm\xC3\xA5l (Norway)"},
    NamedLanguage{0x0804, "Chinese (Simplified, PRC)"},
    NamedLanguage{0x0C04, "Chinese (Traditional, Hong Kong S.A.R.)"},
};

std::string IcuDisplayName(std::uint16_t languageId)
{
    std::array<char, ULOC_FULLNAME_CAPACITY> locale{};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = uloc_getLocaleForLCID(languageId, locale.data(), locale.size() - 1, &status);
    // ICU answers "root" (or nothing) for an id it does not know.
    if (U_FAILURE(status) || length <= 0 || std::strcmp(locale.data(), "root") == 0)
        return {};

    std::array<UChar, 256> display{};
    status = U_ZERO_ERROR;
    const int32_t units = uloc_getDisplayName(locale.data(), "en", display.data(), display.size(), &status);
    if (U_FAILURE(status) || units <= 0 || status == U_STRING_NOT_TERMINATED_WARNING)
        return {};

    std::string text(static_cast<std::size_t>(units) * 3 + 1, '\0');
    int32_t written = 0;
    status = U_ZERO_ERROR;
    u_strToUTF8(text.data(), static_cast<int32_t>(text.size()), &written, display.data(), units, &status);
    if (U_FAILURE(status))
        return {};
    text.resize(static_cast<std::size_t>(written));
    return text;
}

}  // namespace

std::string LanguageDisplayName(std::uint16_t languageId)
{
    const auto own = std::find_if(kWindowsWording.begin(), kWindowsWording.end(),
                                  [languageId](const NamedLanguage &l) { return l.id == languageId; });
    if (own != kWindowsWording.end())
        return std::string(own->name);
    return IcuDisplayName(languageId);
}

std::uint16_t UserLanguageId()
{
    return static_cast<std::uint16_t>(uloc_getLCID(uloc_getDefault()));
}

}  // namespace keskor::platform
