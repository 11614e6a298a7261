// TProjInfo on Windows libraries that nobody on this project wrote (Debian's
// libz-mingw-w64), checked against known values and against what the mingw
// windres, an established reader, decompiles from the same files.

#include "GetVerInfo/GetVerInfo.h"
#include "VersionFixtures.h"
#include "platform/process/Process.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <ostream>
#include <string>

namespace {

using keskor::TProjInfo;

// Reads the string values of Windows libraries through TProjInfo and checks them in two ways:
// against a fixed table for one zlib release, and against the text that windres prints for the
// same file. Both readers are reduced to a map from key name to non-empty value, so a missing key
// and an empty one compare alike. The language goes in under "(language)", which the windres
// comparison erases first because that side collects VALUE strings only. A case whose file is not
// installed is skipped, not failed.
std::map<std::string, std::string> Loaded(const std::string &path)
{
    vcl::TComponent owner(nullptr);
    TProjInfo *info = vcl::Create<TProjInfo>(&owner);
    info->SetEXEName(path);
    info->LoadVersionInfo();
    const std::pair<const char *, std::string> values[] = {
        {"FileVersion", info->FileVersion()},         {"FileDescription", info->FileDescription()},
        {"LegalCopyright", info->LegalCopyright()},   {"Comments", info->Comments()},
        {"CompanyName", info->CompanyName()},         {"InternalName", info->InternalName()},
        {"LegalTrademarks", info->LegalTrademarks()}, {"OriginalFilename", info->OriginalFilename()},
        {"ProductName", info->ProductName()},         {"ProductVersion", info->ProductVersion()},
    };
    std::map<std::string, std::string> found;
    for (const auto &[key, value] : values) {
        if (!value.empty())
            found[key] = value;
    }
    // Stored even when empty, under a name that is none of the ten keys above, so it cannot
    // overwrite one of them.
    found["(language)"] = info->Language();
    return found;
}

// A string literal of windres' resource-script output, unescaped.
std::string Unescape(const std::string &literal)
{
    std::string out;
    for (std::size_t i = 0; i < literal.size(); ++i) {
        const char c = literal[i];
        // A doubled quote stands for one: say ""hi"" becomes say "hi".
        if (c == '"' && i + 1 < literal.size() && literal[i + 1] == '"') {
            out += '"';
            ++i;
        } else if (c == '\\' && i + 1 < literal.size()) {
            const char e = literal[++i];
            // Octal escape of one to three digits, with i already on the first. For \251 the value
            // goes 2, 21, 169, and byte 169 is appended. A fourth digit is left as ordinary text.
            if (e >= '0' && e <= '7') {
                int value = 0;
                for (int n = 0; n < 3 && i < literal.size() && literal[i] >= '0' && literal[i] <= '7'; ++n, ++i)
                    value = value * 8 + (literal[i] - '0');
                // The digit loop stops one past the last digit. Stepping back lets the outer ++i
                // land on the next character, which would otherwise be lost.
                --i;
                out += static_cast<char>(value);
            } else {
                out += e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e;
            }
        } else {
            out += c;
        }
    }
    return out;
}

// The non-empty string values windres decompiles from the file's version
// resource; empty when windres cannot be run.
std::map<std::string, std::string> DecompiledByWindres(const std::string &path)
{
    // The error output is thrown away, so a windres that cannot start gives no text and in the end
    // an empty map.
    const std::string command = std::string(KESKOR_WINDRES) + " -J coff -O rc -i '" + path + "' 2>/dev/null";
    // pclose as the deleter closes the pipe on every way out. It is not called for a null pipe,
    // which popen gives when it fails.
    std::unique_ptr<FILE, int (*)(FILE *)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::map<std::string, std::string> values;
    if (!pipe)
        return values;
    std::string text;
    char chunk[4096];
    while (const std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe.get()))
        text.append(chunk, n);
    // Lines of the form: VALUE "Key", "text"  (string values only).
    std::size_t at = 0;
    // The searched text is seven characters long, so at + 7 is the first character of the key. In
    // VALUE "Comments", "hi" found at 0, the key runs from 7 up to its closing quote at 15.
    while ((at = text.find("VALUE \"", at)) != std::string::npos) {
        const std::size_t keyStart = at + 7;
        const std::size_t keyEnd = text.find('"', keyStart);
        if (keyEnd == std::string::npos)
            break;
        at = keyEnd + 1;
        // Skips the comma, spaces and an L prefix. Numbers, as in a Translation entry, stop the
        // skip on a digit and the entry is passed over; at is already past the key, so the search
        // still moves on.
        std::size_t literal = text.find_first_not_of(", L", at);
        if (literal == std::string::npos || text[literal] != '"')
            continue;
        std::size_t end = ++literal;
        // The literal ends at a quote that no second quote follows. Escapes and doubled quotes are
        // stepped over in pairs, so \" does not end it. A backslash as the last character can put
        // end one past the text; substr cuts its count and the next find gives npos.
        while (end < text.size() && !(text[end] == '"' && (end + 1 >= text.size() || text[end + 1] != '"'))) {
            end += (text[end] == '\\' || text[end] == '"') ? 2 : 1;
        }
        const std::string key = text.substr(keyStart, keyEnd - keyStart);
        const std::string value = Unescape(text.substr(literal, end - literal));
        // With several string tables the first non-empty value of a key is kept.
        if (!value.empty() && !values.count(key))
            values[key] = value;
        at = end;
    }
    return values;
}

// The name becomes the end of the test's name, where GoogleTest takes only letters, digits and
// underscores; hence zlib_pe32 and not the file name.
struct RealFile {
    const char *name;
    const char *path;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in RealFile's namespace.
// Without it a failure would show the struct's raw bytes.
void PrintTo(const RealFile &file, std::ostream *os)
{
    *os << file.path;
}

// Kept apart from AgreesWithWindres because its fixed table fits zlib alone, while the windres
// comparison also runs on the fixtures.
class RealPeFile : public ::testing::TestWithParam<RealFile> {};

TEST_P(RealPeFile, GivesTheValuesWindowsGives)
{
    const std::string path = GetParam().path;
    if (!keskor::platform::FileExists(path))
        GTEST_SKIP() << path << " is not installed (Debian package libz-mingw-w64)";
    const std::map<std::string, std::string> expected{
        {"FileVersion", "1.2.13"},
        {"FileDescription", "zlib data compression library"},
        {"LegalCopyright", "(C) 1995-2022 Jean-loup Gailly & Mark Adler"},
        {"Comments", "For more information visit http://www.zlib.net/"},
        {"InternalName", "zlib1.dll"},
        {"OriginalFilename", "zlib1.dll"},
        {"ProductName", "zlib"},
        {"ProductVersion", "1.2.13"},
        {"(language)", "English (United States)"},
    };
    const auto loaded = Loaded(path);
    // at() throws when no FileVersion was read, which fails the test, so an unreadable resource is
    // not taken for another release.
    if (loaded.at("FileVersion") != "1.2.13")
        GTEST_SKIP() << "another zlib release is installed; the windres comparison below covers it";
    // CompanyName and LegalTrademarks are not in the table, so a value for either would fail here
    // too.
    EXPECT_EQ(loaded, expected);
}

class AgreesWithWindres : public ::testing::TestWithParam<RealFile> {};

TEST_P(AgreesWithWindres, OnEveryStringValue)
{
    const std::string path = GetParam().path;
    if (!keskor::platform::FileExists(path))
        GTEST_SKIP() << path << " is not installed";
    auto decompiled = DecompiledByWindres(path);
    ASSERT_FALSE(decompiled.empty()) << "windres read nothing from " << path;
    auto loaded = Loaded(path);
    loaded.erase("(language)");
    EXPECT_EQ(loaded, decompiled);
}

// The same library as a 32-bit PE32 and a 64-bit PE32+ image, whose optional headers are laid out
// differently.
const RealFile kZlibFiles[] = {{"zlib_pe32", "/usr/i686-w64-mingw32/lib/zlib1.dll"},
                               {"zlib_pe32plus", "/usr/x86_64-w64-mingw32/lib/zlib1.dll"}};

INSTANTIATE_TEST_SUITE_P(Zlib, RealPeFile, ::testing::ValuesIn(kZlibFiles),
                         [](const auto &info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Zlib, AgreesWithWindres, ::testing::ValuesIn(kZlibFiles),
                         [](const auto &info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Fixtures, AgreesWithWindres,
                         ::testing::Values(RealFile{"fixture_all_keys", KESKOR_FIXTURE_DIR "/all_keys.64.dll"},
                                           RealFile{"fixture_missing_copyright",
                                                    KESKOR_FIXTURE_DIR "/missing_copyright.32.dll"}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
