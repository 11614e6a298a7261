// The user's decimal separator, read from the environment's locale names.
// Locales are compiled into a private directory (LOCPATH) when the system
// has the locale sources; otherwise those cases are skipped.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>

#include <unistd.h>

#include "decimal_separator.h"
#include "numeric.h"

namespace keskor::platform {
namespace {

namespace fs = std::filesystem;

// Sets or removes an environment variable for one scope.
class EnvironmentOverride {
public:
    // An empty optional removes the variable, while an optional holding "" sets it to an empty
    // value. The destructor restores the earlier state either way, telling a variable that was
    // unset from one that was set.
    EnvironmentOverride(const char *name, const std::optional<std::string> &value) : name_(name) {
        // Copied into a string at once, because the setenv or unsetenv below may invalidate the
        // pointer getenv returned.
        if (const char *old = std::getenv(name)) saved_ = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvironmentOverride() {
        if (saved_) {
            setenv(name_, saved_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    EnvironmentOverride(const EnvironmentOverride &) = delete;
    EnvironmentOverride &operator=(const EnvironmentOverride &) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the callers here pass
    // literals.
    const char *name_;
    std::optional<std::string> saved_;
};

class DecimalSeparator : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes running at the same time out of each other's
        // directory.
        directory_ = fs::temp_directory_path() / ("keskor-locales-" + std::to_string(::getpid()));
        fs::create_directories(*directory_);
        for (const auto &[source, charset, name] :
             {std::tuple{"de_DE", "UTF-8", "de_DE.UTF-8"}, std::tuple{"en_US", "UTF-8", "en_US.UTF-8"},
              std::tuple{"de_DE", "ISO-8859-1", "de_DE.ISO-8859-1"}}) {
            // For the first entry this runs localedef -i de_DE -f UTF-8 with the quoted path
            // ending in de_DE.UTF-8. The slash in that path makes localedef write there instead of
            // into the system's locale archive.
            const std::string command = std::string("localedef -i ") + source + " -f " + charset + " '" +
                                        (*directory_ / name).string() + "' >/dev/null 2>&1";
            // One failed locale is enough to skip every test that needs compiled ones. A missing
            // localedef also ends here, as the shell then returns a nonzero status.
            if (std::system(command.c_str()) != 0) available_ = false;
        }
    }
    static void TearDownTestSuite() {
        std::error_code ignored;
        // The error_code overload keeps a failed cleanup from throwing.
        if (directory_) fs::remove_all(*directory_, ignored);
    }

    std::string ReadWith(const std::optional<std::string> &all, const std::optional<std::string> &numeric,
                         const std::optional<std::string> &lang) {
        const EnvironmentOverride path("LOCPATH", directory_->string());
        const EnvironmentOverride a("LC_ALL", all);
        const EnvironmentOverride n("LC_NUMERIC", numeric);
        const EnvironmentOverride l("LANG", lang);
        // The result is built before the four overrides are destroyed, so the separator is read
        // under them and the caller gets its own environment back.
        return ReadDecimalSeparator();
    }

    static inline std::optional<fs::path> directory_;
    static inline bool available_ = true;
};

// No availability check here: none of these cases needs a compiled locale.
TEST_F(DecimalSeparator, FallsBackToAPoint) {
    EXPECT_EQ(ReadWith(std::nullopt, std::nullopt, std::nullopt), ".");
    EXPECT_EQ(ReadWith("C", std::nullopt, std::nullopt), ".");
    EXPECT_EQ(ReadWith("xx_NOWHERE.UTF-8", std::nullopt, std::nullopt), ".");
}

TEST_F(DecimalSeparator, FollowsLcAllThenLcNumericThenLang) {
    if (!available_) GTEST_SKIP() << "localedef or the locale sources are missing";
    EXPECT_EQ(ReadWith("de_DE.UTF-8", std::nullopt, std::nullopt), ",");
    // The two variables disagree on purpose: if LC_NUMERIC won over LC_ALL, the answer would be a
    // comma.
    EXPECT_EQ(ReadWith("en_US.UTF-8", "de_DE.UTF-8", std::nullopt), ".");
    EXPECT_EQ(ReadWith(std::nullopt, "de_DE.UTF-8", "en_US.UTF-8"), ",");
    EXPECT_EQ(ReadWith(std::nullopt, std::nullopt, "de_DE.UTF-8"), ",");
    EXPECT_EQ(ReadWith(std::nullopt, std::nullopt, "en_US.UTF-8"), ".");
    EXPECT_EQ(ReadWith("de_DE.ISO-8859-1", std::nullopt, std::nullopt), ",");
}

TEST_F(DecimalSeparator, CommaReadsAndWritesThroughTheConversions) {
    if (!available_) GTEST_SKIP() << "localedef or the locale sources are missing";
    // The environment is already restored when the conversions run, so the comma reaches them only
    // through this format.
    const numeric::NumberFormat format{ReadWith("de_DE.UTF-8", std::nullopt, std::nullopt)};
    EXPECT_EQ(numeric::TextToNumber("1,5", format), 1.5L);
    EXPECT_THROW(numeric::TextToNumber("1.5", format), numeric::EConvertError);
    EXPECT_EQ(numeric::NumberToText(1.5, format), "1,5");
    // 12345.25 is exact in binary, so no rounding blurs the text, and the digits are expected
    // without a thousands separator.
    EXPECT_EQ(numeric::NumberToText(12345.25, format), "12345,25");
}

}  // namespace
}  // namespace keskor::platform
