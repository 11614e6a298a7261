// The user's decimal separator, read from the environment's locale names.
// Locales are compiled into a private directory (LOCPATH) when the system
// has the locale sources (scripts/setup-debian.sh installs them); otherwise
// those cases are skipped.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "EnvironmentOverride.h"
#include "PrivateLocales.h"
#include "numeric/NumberText.h"
#include "platform/locale/DecimalSeparator.h"

namespace keskor::platform {
namespace {

using testing_support::EnvironmentOverride;
using testing_support::PrivateLocales;

// The private locales are compiled once for the whole suite. Each reading then puts its own values
// in the environment, so the cases depend neither on the user's locale nor on each other's
// settings.
class DecimalSeparator : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // German comes in two character sets, so that its comma is also read from a locale that is
        // not UTF-8.
        locales_ = std::make_unique<PrivateLocales>(
            std::vector<testing_support::LocaleSource>{{"de_DE", "UTF-8", "de_DE.UTF-8"},
                                                       {"en_US", "UTF-8", "en_US.UTF-8"},
                                                       {"de_DE", "ISO-8859-1", "de_DE.ISO-8859-1"}});
    }
    // The pointer is static, so without this reset the locales would last until the program's
    // static objects are destroyed.
    static void TearDownTestSuite() { locales_.reset(); }

    static bool available() { return locales_->available(); }

    // The overrides are local objects: all four exist while the return expression is evaluated,
    // and they are destroyed, last made first, once the result is built. Keep the reading inside
    // this scope.
    std::string ReadWith(const std::optional<std::string> &all, const std::optional<std::string> &numeric,
                         const std::optional<std::string> &lang)
    {
        // The directory is asked for even when available() is false, because the fallback cases
        // run without compiled locales.
        const EnvironmentOverride path("LOCPATH", locales_->directory().string());
        const EnvironmentOverride a("LC_ALL", all);
        const EnvironmentOverride n("LC_NUMERIC", numeric);
        const EnvironmentOverride l("LANG", lang);
        return ReadDecimalSeparator();
    }

    static inline std::unique_ptr<PrivateLocales> locales_;
};

TEST_F(DecimalSeparator, FallsBackToAPoint)
{
    // No skip is needed here, since none of these readings rests on a compiled locale: no name at
    // all, the built-in C locale, and a name the suite never makes.
    EXPECT_EQ(ReadWith(std::nullopt, std::nullopt, std::nullopt), ".");
    EXPECT_EQ(ReadWith("C", std::nullopt, std::nullopt), ".");
    EXPECT_EQ(ReadWith("xx_NOWHERE.UTF-8", std::nullopt, std::nullopt), ".");
}

TEST_F(DecimalSeparator, FollowsLcAllThenLcNumericThenLang)
{
    if (!available())
        GTEST_SKIP() << "localedef or the locale sources are missing";
    EXPECT_EQ(ReadWith("de_DE.UTF-8", std::nullopt, std::nullopt), ",");
    // The two names disagree on purpose: LC_ALL asks for the English point and LC_NUMERIC for the
    // German comma, so a point shows that LC_ALL wins. The next line sets LC_NUMERIC against LANG
    // in the same way.
    EXPECT_EQ(ReadWith("en_US.UTF-8", "de_DE.UTF-8", std::nullopt), ".");
    EXPECT_EQ(ReadWith(std::nullopt, "de_DE.UTF-8", "en_US.UTF-8"), ",");
    EXPECT_EQ(ReadWith(std::nullopt, std::nullopt, "de_DE.UTF-8"), ",");
    EXPECT_EQ(ReadWith(std::nullopt, std::nullopt, "en_US.UTF-8"), ".");
    EXPECT_EQ(ReadWith("de_DE.ISO-8859-1", std::nullopt, std::nullopt), ",");
}

TEST_F(DecimalSeparator, CommaReadsAndWritesThroughTheConversions)
{
    if (!available())
        GTEST_SKIP() << "localedef or the locale sources are missing";
    const numeric::NumberFormat format{ReadWith("de_DE.UTF-8", std::nullopt, std::nullopt)};
    EXPECT_EQ(numeric::TextToNumber("1,5", format), 1.5L);
    // With a comma as separator the point is refused, not taken as a second spelling.
    EXPECT_THROW(numeric::TextToNumber("1.5", format), numeric::EConvertError);
    EXPECT_EQ(numeric::NumberToText(1.5, format), "1,5");
    // German writes a point between thousands, but the display text takes just the decimal
    // separator from the locale.
    EXPECT_EQ(numeric::NumberToText(12345.25, format), "12345,25");
}

// The locale's separator is decoded in its own character set and checked
// as --decimal-separator is: locales whose decimal point is outside ASCII,
// or has a meaning in a number already (made from a source that changes only
// the numbers of en_US).
class LocaleSeparatorCheck : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The process id keeps test programs that run at the same time out of each other's
        // directories.
        sources_ = std::filesystem::temp_directory_path() / ("keskor-locale-sources-" + std::to_string(::getpid()));
        std::filesystem::create_directories(sources_);
        std::vector<testing_support::LocaleSource> locales{{"ps_AF", "UTF-8", "ps_AF.UTF-8"}};
        for (const auto &[name, point] : kOddPoints) {
            // The source must be written before PrivateLocales is made below, because the list
            // refers to it by its path. The ps_AF entry names a source of the system instead.
            WriteLocaleSource(sources_ / name, point);
            locales.push_back({(sources_ / name).string(), "UTF-8", std::string(name) + ".UTF-8"});
        }
        locales_ = std::make_unique<PrivateLocales>(locales);
    }
    static void TearDownTestSuite()
    {
        // The locales made from these sources go first, then the sources. The error code overload
        // keeps a failed removal from throwing out of the teardown.
        locales_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(sources_, ignored);
    }

    static bool available() { return locales_->available(); }

    // Each locale name goes with its decimal point in the notation of locale sources: the digit 5,
    // the minus sign and a line feed. All lie below U+0100, which the check for "(U+00" in the
    // message relies on.
    static constexpr std::pair<const char *, const char *> kOddPoints[] = {
        {"xx_FIVE", "<U0035>"}, {"xx_MINUS", "<U002D>"}, {"xx_NEWLINE", "<U000A>"}};

    static void WriteLocaleSource(const std::filesystem::path &path, const char *point)
    {
        std::ofstream source(path);
        // Every category except LC_NUMERIC is copied from en_US, so the compiled locale differs
        // from it in its number format alone.
        for (const char *category :
             {"LC_IDENTIFICATION", "LC_CTYPE", "LC_COLLATE", "LC_TIME", "LC_MONETARY", "LC_MESSAGES", "LC_PAPER",
              "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT"})
            source << category << "\ncopy \"en_US\"\nEND " << category << '\n';
        // LC_NUMERIC is written out in full because a category that uses copy cannot change a
        // single keyword. A grouping of -1 means that digits are not grouped.
        source << "LC_NUMERIC\ndecimal_point \"" << point << "\"\nthousands_sep \"\"\ngrouping -1\nEND LC_NUMERIC\n";
    }

    // Unlike ReadWith, this returns the whole result, so that a test can check the problem text
    // along with the separator.
    LocaleDecimalSeparator ReadFullWith(const std::optional<std::string> &all,
                                        const std::optional<std::string> &numeric = std::nullopt,
                                        const std::optional<std::string> &lang = std::nullopt)
    {
        const EnvironmentOverride path("LOCPATH", locales_->directory().string());
        const EnvironmentOverride a("LC_ALL", all);
        const EnvironmentOverride n("LC_NUMERIC", numeric);
        const EnvironmentOverride l("LANG", lang);
        return ReadLocaleDecimalSeparator();
    }

    static inline std::unique_ptr<PrivateLocales> locales_;
    static inline std::filesystem::path sources_;
};

TEST_F(LocaleSeparatorCheck, ASeparatorOutsideAsciiIsDecodedInItsLocale)
{
    if (!available())
        GTEST_SKIP() << "localedef or the locale sources are missing";
    // U+066B, the Arabic decimal separator; only a UTF-8 character type can decode it.
    EXPECT_EQ(ReadFullWith("ps_AF.UTF-8").separator, "\xD9\xAB");
    // LANG gives the C locale for the character type while LC_NUMERIC names ps_AF. The two bytes
    // must still be decoded in the locale the separator came from.
    EXPECT_EQ(ReadFullWith(std::nullopt, "ps_AF.UTF-8", "C").separator, "\xD9\xAB");
    const numeric::NumberFormat format{ReadFullWith("ps_AF.UTF-8").separator};
    // The literal is split because a hex escape takes in every hex digit that follows: "\xAB5"
    // would be read as one escape, too large for a char.
    EXPECT_EQ(numeric::TextToNumber("30\xD9\xAB"
                                    "5",
                                    format),
              30.5L);
    EXPECT_TRUE(ReadFullWith("ps_AF.UTF-8").problem.empty());
}

TEST_F(LocaleSeparatorCheck, ASeparatorWithAMeaningInNumbersFallsBackToAPointAndSaysWhy)
{
    if (!available())
        GTEST_SKIP() << "localedef or the locale sources are missing";
    for (const auto &[name, point] : kOddPoints) {
        // The locale itself is found and loaded; it is its separator that is refused. That is why
        // a problem is reported along with the point.
        const LocaleDecimalSeparator read = ReadFullWith(std::string(name) + ".UTF-8");
        EXPECT_EQ(read.separator, ".") << name;
        EXPECT_NE(read.problem.find("the locale's decimal separator cannot be used (U+00"), std::string::npos)
            << read.problem;
    }
    EXPECT_EQ(ReadFullWith("xx_FIVE.UTF-8").problem,
              "the locale's decimal separator cannot be used (U+0035: the decimal separator cannot be a digit, a "
              "sign, \"E\" or a blank); \".\" is used instead");
    // A locale that does not exist also gives a point, but without a message: the problem text is
    // kept for a separator that was read and refused.
    EXPECT_TRUE(ReadFullWith("xx_NOWHERE.UTF-8").problem.empty());
}

}  // namespace
}  // namespace keskor::platform
