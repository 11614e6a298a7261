#pragma once
// What the platform's ANSI version functions give, where Windows and the
// Linux stand-in differ in form.

#ifdef _WIN32
#include <windows.h>
#endif

#include <cstdint>
#include <string>

namespace keskor::testing_support {

// The language name the platform's VerLanguageNameA gives: on Linux the
// stand-in's, which uses Windows' own words; on Windows the system's (Wine's
// leave out the country: "English").
inline std::string PlatformLanguageName(std::uint16_t language, const std::string &windowsWords)
{
#ifdef _WIN32
    char name[256] = {};
    ::VerLanguageNameA(language, name, sizeof name);
    static_cast<void>(windowsWords);
    return name;
#else
    static_cast<void>(language);
    return windowsWords;
#endif
}

// UTF-8 text as the platform's ANSI functions give it: unchanged on Linux,
// in the ANSI code page on Windows.
inline std::string PlatformText(const std::string &utf8)
{
#ifdef _WIN32
    const int units = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), units);
    const int bytes = ::WideCharToMultiByte(CP_ACP, 0, wide.data(), units, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<std::size_t>(bytes), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, wide.data(), units, ansi.data(), bytes, nullptr, nullptr);
    return ansi;
#else
    return utf8;
#endif
}

}  // namespace keskor::testing_support
