// The project's version reader against the system's own version functions
// (version.dll), on the PE fixtures and on this program's own version
// resource: both must find the same translation, the same values under the
// same keys, and name the language alike. The lookups follow TProjInfo's.

#include "KeskorVersion.h"
#include "platform/versioninfo/VersionInfo.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr std::array<const char *, 10> kKeys{
    "FileVersion",  "FileDescription", "LegalCopyright",   "Comments",    "CompanyName",
    "InternalName", "LegalTrademarks", "OriginalFilename", "ProductName", "ProductVersion",
};

// What one set of version functions makes of a file.
struct Reading {
    bool found = false;  // a block was read
    std::optional<std::uint16_t> language;
    std::optional<std::uint16_t> codePage;
    std::array<std::optional<std::string>, kKeys.size()> values;
    std::string languageName;

    bool operator==(const Reading &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Reading &r)
{
    out << (r.found ? "block" : "no block");
    if (r.language)
        out << ", translation " << std::hex << *r.language << "/" << *r.codePage << std::dec;
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        if (r.values[i])
            out << ", " << kKeys[i] << "=\"" << *r.values[i] << "\"";
    return out << ", language \"" << r.languageName << "\"";
}

// The system's text is in the ANSI code page, the reader's in UTF-8: compare
// them as UTF-8.
std::string AnsiToUtf8(const char *text)
{
    const int units = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (units <= 1)
        return {};
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), units);
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, utf8.data(), bytes, nullptr, nullptr);
    utf8.resize(static_cast<std::size_t>(bytes - 1));
    return utf8;
}

// The reader's UTF-8 text as the ANSI functions give it: characters outside
// the ANSI code page become '?', one for each UTF-16 unit.
std::string ThroughAnsi(const std::string &utf8)
{
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), units);
    const int bytes = WideCharToMultiByte(CP_ACP, 0, wide.data(), units, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), units, ansi.data(), bytes, nullptr, nullptr);
    return AnsiToUtf8(ansi.c_str());
}

// The same reading over either set of functions.
template <typename SizeFn, typename ReadFn, typename QueryFn, typename NameFn>
Reading Read(const std::string &path, SizeFn size, ReadFn read, QueryFn query, NameFn name, bool ansi)
{
    Reading r;
    const std::uint32_t bytes = size(path.c_str());
    if (bytes == 0)
        return r;
    std::vector<std::uint8_t> buffer(bytes);
    if (!read(path.c_str(), bytes, buffer.data()))
        return r;
    r.found = true;
    void *value = nullptr;
    unsigned length = 0;
    if (!query(buffer.data(), "\\VarFileInfo\\Translation", &value, &length) || length < 4)
        return r;
    std::uint16_t pair[2];
    std::memcpy(pair, value, sizeof pair);
    r.language = pair[0];
    r.codePage = pair[1];
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        char key[96];
        std::snprintf(key, sizeof key, "StringFileInfo\\%04X%04X\\%s", unsigned{pair[0]}, unsigned{pair[1]}, kKeys[i]);
        if (query(buffer.data(), key, &value, &length)) {
            const char *text = static_cast<const char *>(value);
            r.values[i] = ansi ? AnsiToUtf8(text) : std::string(text);
        }
    }
    std::array<char, 256> languageName{};
    name(pair[0], languageName.data(), static_cast<std::uint32_t>(languageName.size()));
    r.languageName = ansi ? AnsiToUtf8(languageName.data()) : std::string(languageName.data());
    return r;
}

Reading ReadWithTheReader(const std::string &path)
{
    namespace reader = keskor::platform;
    return Read(
        path, [](const char *file) { return reader::GetFileVersionInfoSizeA(file, nullptr); },
        [](const char *file, std::uint32_t size, void *data) {
            return reader::GetFileVersionInfoA(file, 0, size, data) != 0;
        },
        [](void *block, const char *sub, void **value, unsigned *length) {
            return reader::VerQueryValueA(block, sub, value, length) != 0;
        },
        [](std::uint16_t language, char *name, std::uint32_t size) { reader::VerLanguageNameA(language, name, size); },
        false);
}

Reading ReadWithTheSystem(const std::string &path)
{
    return Read(
        path,
        [](const char *file) {
            DWORD handle = 0;
            return static_cast<std::uint32_t>(::GetFileVersionInfoSizeA(file, &handle));
        },
        [](const char *file, std::uint32_t size, void *data) {
            return ::GetFileVersionInfoA(file, 0, size, data) != 0;
        },
        [](void *block, const char *sub, void **value, unsigned *length) {
            UINT found = 0;
            const bool ok = ::VerQueryValueA(block, sub, value, &found) != 0;
            *length = found;
            return ok;
        },
        [](std::uint16_t language, char *name, std::uint32_t size) { ::VerLanguageNameA(language, name, size); }, true);
}

std::string ThisProgram()
{
    std::array<char, MAX_PATH * 4> path{};
    const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    return std::string(path.data(), length);
}

// A file both readers are given, and whether it holds a version block.
struct CrossCheckCase {
    std::string file;  // a fixture's "<name>.<bits>", or "self" for this program
    bool hasBlock;
};

void PrintTo(const CrossCheckCase &c, std::ostream *os)
{
    *os << c.file << (c.hasBlock ? " (a block)" : " (no block)");
}

class VersionCrossCheck : public ::testing::TestWithParam<CrossCheckCase> {};

TEST_P(VersionCrossCheck, ReaderAndSystemAgree)
{
    const CrossCheckCase &given = GetParam();
    const bool self = given.file == "self";
    if (!self && given.file.ends_with(".32") && !KESKOR_PE32_FIXTURES)
        GTEST_SKIP() << "this build made no 32-bit fixtures (no i686 mingw binutils)";
    const std::string path = self ? ThisProgram() : std::string(KESKOR_FIXTURE_DIR) + "/" + given.file + ".dll";
    // A missing file reads "no block" on both sides and would agree.
    ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path;
    const Reading reader = ReadWithTheReader(path);
    const Reading system = ReadWithTheSystem(path);
    std::printf("%s\n  reader: %s\n  system: %s\n", path.c_str(), ::testing::PrintToString(reader).c_str(),
                ::testing::PrintToString(system).c_str());
    EXPECT_EQ(system.found, given.hasBlock);
    // The one designed difference: the reader gives UTF-8 on every system,
    // the system's ANSI functions their code page.
    Reading readerInAnsi = reader;
    for (auto &value : readerInAnsi.values)
        if (value)
            value = ThroughAnsi(*value);
    readerInAnsi.languageName = ThroughAnsi(reader.languageName);
    EXPECT_EQ(readerInAnsi, system);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, VersionCrossCheck,
    ::testing::Values(CrossCheckCase{"self", true}, CrossCheckCase{"all_keys.64", true},
                      CrossCheckCase{"utf8_german.64", true}, CrossCheckCase{"missing_copyright.64", true},
                      CrossCheckCase{"no_translation.64", true}, CrossCheckCase{"other_table.64", true},
                      CrossCheckCase{"three_languages.64", true}, CrossCheckCase{"wrong_id.64", false},
                      CrossCheckCase{"all_keys.32", true}, CrossCheckCase{"utf8_german.32", true},
                      CrossCheckCase{"missing_copyright.32", true}, CrossCheckCase{"no_translation.32", true},
                      CrossCheckCase{"other_table.32", true}, CrossCheckCase{"three_languages.32", true},
                      CrossCheckCase{"wrong_id.32", false}),
    [](const auto &info) {
        std::string name = info.param.file;
        std::replace(name.begin(), name.end(), '.', '_');
        return name;
    });

// The program's own block read through the system, as the About window will.
TEST(VersionCrossCheck, TheProgramsOwnResourceHoldsItsVersion)
{
    const Reading system = ReadWithTheSystem(ThisProgram());
    ASSERT_TRUE(system.found);
    EXPECT_EQ(system.language, 0x0409);
    EXPECT_EQ(system.codePage, 0x04E4);
    EXPECT_EQ(system.values[0], keskor::version::kFileVersion);
    EXPECT_EQ(system.values[3], "Solves Triangles");
    EXPECT_EQ(system.languageName.rfind("English", 0), 0u) << system.languageName;
}

}  // namespace
