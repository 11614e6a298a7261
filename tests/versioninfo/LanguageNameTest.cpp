// Language names as Windows shows them, and the buffer rules of
// VerLanguageNameA.

#include "platform/versioninfo/LanguageNames.h"
#include "platform/versioninfo/PeVersionResource.h"
#include "platform/versioninfo/VersionInfo.h"

#include <gtest/gtest.h>
#include <unicode/uloc.h>

#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace keskor::platform;

struct NameCase {
    std::uint16_t id;
    const char *name;
};

// The name Windows gives, so that the test's name reads the same on every run.
void PrintTo(const NameCase &c, std::ostream *os)
{
    *os << c.name;
}

class WindowsLanguageName : public ::testing::TestWithParam<NameCase> {};

TEST_P(WindowsLanguageName, MatchesWindowsWording)
{
    std::array<char, 256> buffer{};
    const std::uint32_t length = VerLanguageNameA(GetParam().id, buffer.data(), buffer.size());
    EXPECT_STREQ(buffer.data(), GetParam().name);
    EXPECT_EQ(length, std::string(GetParam().name).size());
}

// The names Windows gives for the language ids met in real files.
INSTANTIATE_TEST_SUITE_P(
    Ids, WindowsLanguageName,
    ::testing::Values(NameCase{0x0000, "Language Neutral"}, NameCase{0x007F, "Invariant Language (Invariant Country)"},
                      NameCase{0x0401, "Arabic (Saudi Arabia)"}, NameCase{0x0403, "Catalan (Catalan)"},
                      NameCase{0x0404, "Chinese (Traditional, Taiwan)"}, NameCase{0x0405, "Czech (Czech Republic)"},
                      NameCase{0x0406, "Danish (Denmark)"}, NameCase{0x0407, "German (Germany)"},
                      NameCase{0x0409, "English (United States)"}, NameCase{0x040B, "Finnish (Finland)"},
                      NameCase{0x040C, "French (France)"}, NameCase{0x040D, "Hebrew (Israel)"},
                      NameCase{0x040E, "Hungarian (Hungary)"}, NameCase{0x0410, "Italian (Italy)"},
                      NameCase{0x0411, "Japanese (Japan)"}, NameCase{0x0412, "Korean (Korea)"},
                      NameCase{0x0413, "Dutch (Netherlands)"}, NameCase{0x0414, "Norwegian, Bokm\xC3\xA5l (Norway)"},
                      NameCase{0x0415, "Polish (Poland)"}, NameCase{0x0416, "Portuguese (Brazil)"},
                      NameCase{0x0418, "Romanian (Romania)"}, NameCase{0x0419, "Russian (Russia)"},
                      NameCase{0x041A, "Croatian (Croatia)"}, NameCase{0x041B, "Slovak (Slovakia)"},
                      NameCase{0x041D, "Swedish (Sweden)"}, NameCase{0x041F, "Turkish (Turkey)"},
                      NameCase{0x0422, "Ukrainian (Ukraine)"}, NameCase{0x0424, "Slovenian (Slovenia)"},
                      NameCase{0x0427, "Lithuanian (Lithuania)"}, NameCase{0x045B, "Sinhala (Sri Lanka)"},
                      NameCase{0x0804, "Chinese (Simplified, PRC)"}, NameCase{0x0809, "English (United Kingdom)"},
                      NameCase{0x0816, "Portuguese (Portugal)"},
                      NameCase{0x0C04, "Chinese (Traditional, Hong Kong S.A.R.)"}, NameCase{0x0C0A, "Spanish (Spain)"},
                      NameCase{0x241A, "Serbian (Latin, Serbia)"}, NameCase{0x281A, "Serbian (Cyrillic, Serbia)"},
                      // Ids known to nobody have no name.
                      NameCase{0x0400, ""}, NameCase{0x0800, ""}, NameCase{0x3FFF, ""}, NameCase{0xFFFF, ""}),
    [](const auto &info) {
        char name[8];
        std::snprintf(name, sizeof name, "x%04X", info.param.id);
        return std::string(name);
    });

// ICU's locale ids as the user's locale setting yields them ("sr_RS@latin" is
// "sr_RS_LATIN"), and the id Windows gives a user of that locale.
TEST(WindowsLanguageId, NamesTheScriptWhereWindowsDoes)
{
    struct Case {
        const char *locale;
        std::uint16_t id;
    };
    for (const Case c :
         {// One language, two scripts: ICU answers with the bare language.
          Case{"sr_RS", 0x281A}, Case{"sr_RS_LATIN", 0x241A}, Case{"sr_ME", 0x301A}, Case{"sr_Latn_ME", 0x2C1A},
          Case{"uz_UZ", 0x0443}, Case{"uz_UZ_CYRILLIC", 0x0843}, Case{"ks_IN", 0x0460},
          Case{"ks_IN_DEVANAGARI", 0x0860}, Case{"tg_TJ", 0x0428}, Case{"ha_NG", 0x0468}, Case{"iu_CA", 0x045D},
          // ICU already agrees with Windows.
          Case{"bs_BA", 0x141A}, Case{"hr_HR", 0x041A}, Case{"hr_BA", 0x101A}, Case{"en_US", 0x0409},
          Case{"de_DE", 0x0407}, Case{"pa_PK", 0x0846}, Case{"az_AZ", 0x042C}, Case{"ca_ES_VALENCIA", 0x0803},
          Case{"en_US_POSIX", 0x007F},
          // No country: the bare language's id stays.
          Case{"sr", 0x7C1A}, Case{"", 0x0000}}) {
        EXPECT_EQ(WindowsLanguageId(c.locale), c.id) << c.locale;
    }
}

// A file with many language versions, among them Croatian and both Serbian
// scripts: the user's locale picks its own.
TEST(WindowsLanguageId, ChoosesTheUsersVersionOfAManyLanguageFile)
{
    const std::vector<std::uint16_t> available{0x0409, 0x0407, 0x041A, 0x241A, 0x281A};
    const std::string saved = uloc_getDefault();
    for (const auto &[locale, chosen] : {std::pair<const char *, std::uint16_t>{"sr_RS", 0x281A},
                                         {"sr_RS_LATIN", 0x241A},
                                         {"hr_HR", 0x041A},
                                         {"de_DE", 0x0407}}) {
        UErrorCode status = U_ZERO_ERROR;
        uloc_setDefault(locale, &status);
        ASSERT_TRUE(U_SUCCESS(status)) << locale;
        const auto index = ChooseResourceLanguage(available, UserLanguageId());
        ASSERT_TRUE(index.has_value()) << locale;
        EXPECT_EQ(available[*index], chosen) << locale;
    }
    UErrorCode status = U_ZERO_ERROR;
    uloc_setDefault(saved.c_str(), &status);
}

TEST(VerLanguageName, CutsToTheBufferWithoutSplittingACharacter)
{
    struct Case {
        std::uint16_t id;
        std::uint32_t size;
        const char *text;
    };
    // "Norwegian, Bokmål (Norway)": the å is bytes 15 and 16.
    for (const Case c : {Case{0x0409, 5, "Engl"}, Case{0x0409, 1, ""}, Case{0x0414, 16, "Norwegian, Bokm"},
                         Case{0x0414, 17, "Norwegian, Bokm"}, Case{0x0414, 18, "Norwegian, Bokm\xC3\xA5"}}) {
        std::array<char, 32> buffer;
        buffer.fill('#');
        const std::uint32_t length = VerLanguageNameA(c.id, buffer.data(), c.size);
        EXPECT_STREQ(buffer.data(), c.text) << c.size;
        EXPECT_EQ(length, LanguageDisplayName(c.id).size());
    }
    EXPECT_EQ(VerLanguageNameA(0x0409, nullptr, 256), 23u);
    char untouched = '#';
    EXPECT_EQ(VerLanguageNameA(0x0409, &untouched, 0), 23u);
    EXPECT_EQ(untouched, '#');
    std::array<char, 8> buffer{'#'};
    EXPECT_EQ(VerLanguageNameA(0x10409, buffer.data(), buffer.size()), 0u);
    EXPECT_STREQ(buffer.data(), "");
}

}  // namespace
