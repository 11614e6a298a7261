// Locales compiled with localedef into a private directory, for tests that
// need a decimal comma whatever locales the system has installed. Set
// LOCPATH to directory() to use them. Needs the locale sources (Debian's
// `locales` package).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace keskor::testing_support {

struct LocaleSource {
    std::string source;   // e.g. de_DE
    std::string charset;  // e.g. UTF-8
    std::string name;     // the name to set, e.g. de_DE.UTF-8
};

class PrivateLocales {
public:
    explicit PrivateLocales(const std::vector<LocaleSource> &locales);
    ~PrivateLocales();
    PrivateLocales(const PrivateLocales &) = delete;
    PrivateLocales &operator=(const PrivateLocales &) = delete;

    // False when any of the locales could not be compiled.
    bool available() const { return available_; }
    const std::filesystem::path &directory() const { return directory_; }

private:
    std::filesystem::path directory_;
    bool available_ = true;
};

}  // namespace keskor::testing_support
