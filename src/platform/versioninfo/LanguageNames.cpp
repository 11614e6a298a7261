#include "platform/versioninfo/LanguageNames.h"

#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <utility>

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

// glibc marks a locale's script with a modifier ("sr_RS@latin"), which ICU
// reads as a variant.
constexpr std::array kScriptVariants{
    std::pair<std::string_view, std::string_view>{"LATIN", "Latn"},
    std::pair<std::string_view, std::string_view>{"CYRILLIC", "Cyrl"},
    std::pair<std::string_view, std::string_view>{"DEVANAGARI", "Deva"},
};

using LocalePart = int32_t (*)(const char *, char *, int32_t, UErrorCode *);

std::string PartOf(LocalePart part, const char *locale)
{
    std::array<char, ULOC_FULLNAME_CAPACITY> text{};
    UErrorCode status = U_ZERO_ERROR;
    part(locale, text.data(), text.size() - 1, &status);
    return U_FAILURE(status) ? std::string() : std::string(text.data());
}

// The script a locale without one is written in: the modifier's, or else the
// language's usual one (Serbian without a modifier is Cyrillic, Uzbek Latin).
std::string ScriptOf(const std::string &language, const std::string &variant)
{
    const auto named = std::find_if(kScriptVariants.begin(), kScriptVariants.end(),
                                    [&variant](const auto &v) { return v.first == variant; });
    if (named != kScriptVariants.end())
        return std::string(named->second);
    std::array<char, ULOC_FULLNAME_CAPACITY> likely{};
    UErrorCode status = U_ZERO_ERROR;
    uloc_addLikelySubtags(language.c_str(), likely.data(), likely.size() - 1, &status);
    return U_FAILURE(status) ? std::string() : PartOf(uloc_getScript, likely.data());
}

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

std::uint16_t WindowsLanguageId(const char *locale)
{
    const auto icuId = static_cast<std::uint16_t>(uloc_getLCID(locale));
    // ICU gives a language written in two scripts the id of the bare language
    // (sr_RS: 0x7C1A, which reads as Croatian's block) where Windows has one id
    // per script and country (Serbian, Cyrillic, Serbia: 0x281A).
    const std::string script = PartOf(uloc_getScript, locale);
    const std::string country = PartOf(uloc_getCountry, locale);
    if (!script.empty() || country.empty())
        return icuId;
    const std::string language = PartOf(uloc_getLanguage, locale);
    const std::string written = ScriptOf(language, PartOf(uloc_getVariant, locale));
    if (written.empty())
        return icuId;
    const std::string full = language + "_" + written + "_" + country;
    const auto scriptId = static_cast<std::uint16_t>(uloc_getLCID(full.c_str()));
    if (scriptId == 0)
        return icuId;
    // Only an id for this very country beats ICU's own answer.
    std::array<char, ULOC_FULLNAME_CAPACITY> named{};
    UErrorCode status = U_ZERO_ERROR;
    uloc_getLocaleForLCID(scriptId, named.data(), named.size() - 1, &status);
    if (U_FAILURE(status) || PartOf(uloc_getCountry, named.data()) != country)
        return icuId;
    return scriptId;
}

std::uint16_t UserLanguageId()
{
    return WindowsLanguageId(uloc_getDefault());
}

}  // namespace keskor::platform
