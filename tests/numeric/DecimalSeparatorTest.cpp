// The user's decimal separator, read from the environment's locale names.
// Locales are compiled into a private directory (LOCPATH) when the system
// has the locale sources (scripts/setup-debian.sh installs them); otherwise
// those cases are skipped.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DecimalSeparator.h"
#include "EnvironmentOverride.h"
#include "Numeric.h"
#include "PrivateLocales.h"

namespace keskor::platform {
namespace {

using testing_support::EnvironmentOverride;
using testing_support::PrivateLocales;

class DecimalSeparator : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        locales_ = std::make_unique<PrivateLocales>(
            std::vector<testing_support::LocaleSource>{{"de_DE", "UTF-8", "de_DE.UTF-8"},
                                                       {"en_US", "UTF-8", "en_US.UTF-8"},
                                                       {"de_DE", "ISO-8859-1", "de_DE.ISO-8859-1"}});
    }
    static void TearDownTestSuite() { locales_.reset(); }

    static bool available() { return locales_->available(); }

    std::string ReadWith(const std::optional<std::string> &all, const std::optional<std::string> &numeric,
                         const std::optional<std::string> &lang)
    {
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
    EXPECT_EQ(ReadWith(std::nullopt, std::nullopt, std::nullopt), ".");
    EXPECT_EQ(ReadWith("C", std::nullopt, std::nullopt), ".");
    EXPECT_EQ(ReadWith("xx_NOWHERE.UTF-8", std::nullopt, std::nullopt), ".");
}

TEST_F(DecimalSeparator, FollowsLcAllThenLcNumericThenLang)
{
    if (!available())
        GTEST_SKIP() << "localedef or the locale sources are missing";
    EXPECT_EQ(ReadWith("de_DE.UTF-8", std::nullopt, std::nullopt), ",");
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
    EXPECT_THROW(numeric::TextToNumber("1.5", format), numeric::EConvertError);
    EXPECT_EQ(numeric::NumberToText(1.5, format), "1,5");
    EXPECT_EQ(numeric::NumberToText(12345.25, format), "12345,25");
}

}  // namespace
}  // namespace keskor::platform
