#include "platform/locale/DecimalSeparator.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <langinfo.h>
#include <locale.h>
#include <string_view>
#include <utility>

#include "platform/locale/DecimalSeparatorRule.h"

namespace keskor::platform {
namespace {

// RAII holder for a locale object from newlocale().
class LocaleHandle {
public:
    explicit LocaleHandle(locale_t handle) : handle_(handle) {}
    ~LocaleHandle()
    {
        if (handle_ != locale_t{})
            freelocale(handle_);
    }
    LocaleHandle(const LocaleHandle &) = delete;
    LocaleHandle &operator=(const LocaleHandle &) = delete;
    locale_t get() const { return handle_; }

private:
    locale_t handle_;
};

// Switches the calling thread to `loc` for its lifetime.
class ThreadLocaleScope {
public:
    explicit ThreadLocaleScope(locale_t loc) : previous_(uselocale(loc)) {}
    ~ThreadLocaleScope() { uselocale(previous_); }
    ThreadLocaleScope(const ThreadLocaleScope &) = delete;
    ThreadLocaleScope &operator=(const ThreadLocaleScope &) = delete;

private:
    locale_t previous_;
};

std::string EncodeUtf8(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// The locale that LC_NUMERIC resolves to, named as the C library would
// choose it from the environment.
std::string NumericLocaleName()
{
    for (const char *variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char *value = std::getenv(variable);
        if (value != nullptr && value[0] != '\0')
            return value;
    }
    return "C";
}

std::string CodePointName(char32_t c)
{
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

LocaleDecimalSeparator Refused(std::string why)
{
    return {".", "the locale's decimal separator cannot be used (" + std::move(why) + "); \".\" is used instead"};
}

}  // namespace

LocaleDecimalSeparator ReadLocaleDecimalSeparator()
{
    // The character type comes from the same locale as the numbers: the
    // separator's bytes are in that locale's character set, and only its
    // own character type can decode them (one made for LC_NUMERIC alone
    // keeps the ASCII character type of "C").
    const std::string name = NumericLocaleName();
    const LocaleHandle user(newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, name.c_str(), locale_t{}));
    if (user.get() == locale_t{})
        return {};

    const char *radix = nl_langinfo_l(RADIXCHAR, user.get());
    if (radix == nullptr || radix[0] == '\0')
        return {};

    // Its first character, decoded in the locale's own character set
    // (glibc's wchar_t is a code point) and re-encoded as UTF-8.
    const ThreadLocaleScope scope(user.get());
    std::mbstate_t state{};
    wchar_t wide = 0;
    const std::size_t length = std::char_traits<char>::length(radix);
    const std::size_t used = std::mbrtowc(&wide, radix, length, &state);
    if (used == 0 || used > length || wide <= 0 || wide > 0x10FFFF)
        return Refused("its bytes are not a character of the locale's character set");
    const std::string separator = EncodeUtf8(static_cast<char32_t>(wide));
    if (std::string why = DecimalSeparatorProblem(separator); !why.empty())
        return Refused(CodePointName(static_cast<char32_t>(wide)) + ": " + why);
    return {separator, {}};
}

std::string ReadDecimalSeparator()
{
    return ReadLocaleDecimalSeparator().separator;
}

}  // namespace keskor::platform
