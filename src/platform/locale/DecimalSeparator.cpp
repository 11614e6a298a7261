#include "DecimalSeparator.h"

#include <clocale>
#include <cwchar>
#include <langinfo.h>
#include <locale.h>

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

}  // namespace

std::string ReadDecimalSeparator()
{
    const LocaleHandle user(newlocale(LC_NUMERIC_MASK, "", locale_t{}));
    if (user.get() == locale_t{})
        return ".";

    const char *radix = nl_langinfo_l(RADIXCHAR, user.get());
    if (radix == nullptr || radix[0] == '\0')
        return ".";
    if (static_cast<unsigned char>(radix[0]) < 0x80)
        return std::string(1, radix[0]);

    // A non-ASCII separator is in the locale's own character set: decode its
    // first character there (glibc's wchar_t is a code point) and re-encode.
    const ThreadLocaleScope scope(user.get());
    std::mbstate_t state{};
    wchar_t wide = 0;
    const std::size_t length = std::char_traits<char>::length(radix);
    const std::size_t used = std::mbrtowc(&wide, radix, length, &state);
    if (used == 0 || used > length || wide <= 0 || wide > 0x10FFFF)
        return ".";
    return EncodeUtf8(static_cast<char32_t>(wide));
}

}  // namespace keskor::platform
