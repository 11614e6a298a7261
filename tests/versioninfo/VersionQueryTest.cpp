// The Windows-named calls over real files: sizes, buffers, lookups.

#include "KeskorVersion.h"
#include "VersionFixtures.h"
#include "platform/process/Process.h"
#include "platform/versioninfo/VersionInfo.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace keskor::platform;
using namespace keskor::testing_support;

// The whole block of a file as GetFileVersionInfoA fills it; empty if none.
std::vector<std::uint8_t> LoadBuffer(const std::string &path)
{
    // Any value but 0 will do, so that the check below proves the call has written a 0 and not
    // just left the variable alone. This holds for files without a block too.
    std::uint32_t handle = 99;
    const std::uint32_t size = GetFileVersionInfoSizeA(path.c_str(), &handle);
    EXPECT_EQ(handle, 0u);
    if (size == 0)
        return {};
    std::vector<std::uint8_t> buffer(size);
    EXPECT_NE(GetFileVersionInfoA(path.c_str(), handle, size, buffer.data()), 0);
    return buffer;
}

// The buffer is not const because the query takes a plain pointer to it. "<missing>" keeps a
// failed lookup apart from an empty value, which comes back as "".
std::string QueryText(std::vector<std::uint8_t> &buffer, const std::string &path)
{
    void *value = nullptr;
    unsigned length = 0;
    if (VerQueryValueA(buffer.data(), path.c_str(), &value, &length) == 0)
        return "<missing>";
    const auto *begin = static_cast<const std::uint8_t *>(value);
    EXPECT_GE(begin, buffer.data());
    // Strictly less, because the text needs a NUL after its length bytes and that NUL must lie in
    // the buffer as well. The return below relies on it, as it copies up to the first NUL.
    EXPECT_LT(begin + length, buffer.data() + buffer.size());
    return static_cast<const char *>(value);
}

class PeFixtureBits : public ::testing::TestWithParam<int> {
protected:
    // An empty result means that the fixture was not built for this word size; the tests then skip
    // instead of failing.
    std::string Path(const std::string &name) const
    {
        const std::string path = PeFixture(name, GetParam());
        if (!FileExists(path))
            return {};
        return path;
    }
};

TEST_P(PeFixtureBits, ReadsEveryStringOfTheBlock)
{
    const std::string path = Path("all_keys");
    if (path.empty())
        GTEST_SKIP() << "no PE" << GetParam() << " fixtures (32-bit mingw binutils missing)";
    auto buffer = LoadBuffer(path);
    ASSERT_FALSE(buffer.empty());

    void *value = nullptr;
    unsigned length = 0;
    ASSERT_NE(VerQueryValueA(buffer.data(), "\\VarFileInfo\\Translation", &value, &length), 0);
    ASSERT_EQ(length, 4u);
    std::uint16_t pair[2];
    // The value is only a place in a byte buffer, so it is copied out and not read through a cast
    // pointer, which would need the right alignment and type.
    std::memcpy(pair, value, sizeof pair);
    // Language first, then code page. Written as hex digits in this order they give the table name
    // 040904E4 used below.
    EXPECT_EQ(pair[0], 0x0409);
    EXPECT_EQ(pair[1], 0x04E4);

    ASSERT_NE(VerQueryValueA(buffer.data(), "\\", &value, &length), 0);
    EXPECT_EQ(length, 52u);  // VS_FIXEDFILEINFO
    std::uint32_t fixed[4];
    std::memcpy(fixed, value, sizeof fixed);
    EXPECT_EQ(fixed[0], 0xFEEF04BDu);
    // Each 32-bit field packs two parts of the version, the first in the high half: 2.3 is 2 << 16
    // | 3, or 0x00020003.
    EXPECT_EQ(fixed[2], 0x00020003u);  // file version 2.3 ...
    EXPECT_EQ(fixed[3], 0x00040005u);  // ... .4.5

    // Every text copy keeps its own place: all stay readable together.
    const std::map<std::string, std::string> expected{
        {"CompanyName", "Fixture Works"},
        {"FileDescription", "All ten keys"},
        {"FileVersion", "2.3.4.5"},
        {"InternalName", "allkeys"},
        {"LegalCopyright", "Copyright (C) Fixture Works"},
        {"LegalTrademarks", "Fixture(TM)"},
        {"OriginalFilename", "all_keys.dll"},
        {"ProductName", "Fixture Suite"},
        {"ProductVersion", "2.3"},
        {"Comments", "Cut hereXafter the cut"},
    };
    // All ten pointers are collected before any text is compared. If a later query reused the
    // space of an earlier one, the second loop would find the wrong text behind the older
    // pointers.
    std::map<std::string, const char *> pointers;
    for (const auto &[key, text] : expected) {
        ASSERT_NE(VerQueryValueA(buffer.data(), ("StringFileInfo\\040904E4\\" + key).c_str(), &value, &length), 0)
            << key;
        // The length does not count the closing NUL.
        EXPECT_EQ(length, text.size());
        pointers[key] = static_cast<const char *>(value);
    }
    for (const auto &[key, text] : expected)
        EXPECT_EQ(pointers[key], text) << key;
}

TEST_P(PeFixtureBits, ConvertsUtf8CodePageStrings)
{
    const std::string path = Path("utf8_german");
    if (path.empty())
        GTEST_SKIP() << "no PE" << GetParam() << " fixtures";
    auto buffer = LoadBuffer(path);
    ASSERT_FALSE(buffer.empty());
    // 0407 is German and FDE9 is 65001, the code page number of UTF-8.
    EXPECT_EQ(QueryText(buffer, "StringFileInfo\\0407FDE9\\CompanyName"), "M\xC3\xBCller & S\xC3\xB6hne GmbH");
    // The literal is split after \x9F because the "e" that follows is a hex digit and would be
    // taken into the escape.
    EXPECT_EQ(QueryText(buffer, "StringFileInfo\\0407FDE9\\FileDescription"),
              "Gr\xC3\xB6\xC3\x9F"
              "enrechner \xE2\x80\x94 \xE4\xB8\x89\xE8\xA7\x92 \xF0\x9D\x84\x9E");
    // A key that is absent from an existing table fails, and does not come back as empty text.
    EXPECT_EQ(QueryText(buffer, "StringFileInfo\\0407FDE9\\Comments"), "<missing>");
}

TEST_P(PeFixtureBits, FilesWithoutVersionResourceOneHaveNoBlock)
{
    const std::string path = Path("wrong_id");
    if (path.empty())
        GTEST_SKIP() << "no PE" << GetParam() << " fixtures";
    // The handle may be null when the caller has no use for it.
    EXPECT_EQ(GetFileVersionInfoSizeA(path.c_str(), nullptr), 0u);
}

// The tests are named after the word size, PE64 and PE32.
INSTANTIATE_TEST_SUITE_P(Bits, PeFixtureBits, ::testing::Values(64, 32),
                         [](const auto &info) { return "PE" + std::to_string(info.param); });

TEST(VersionQuery, ABufferSmallerThanAskedForIsRefusedUntouched)
{
    const std::string path = PeFixture("all_keys", 64);
    const std::uint32_t size = GetFileVersionInfoSizeA(path.c_str(), nullptr);
    ASSERT_GT(size, 0u);
    // One byte too small, and filled with 0xAA so that any write shows. The count below must equal
    // the full size, which means that not even a part of the block was copied.
    std::vector<std::uint8_t> buffer(size - 1, 0xAA);
    EXPECT_EQ(GetFileVersionInfoA(path.c_str(), 0, size - 1, buffer.data()), 0);
    EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 0xAA), static_cast<std::ptrdiff_t>(buffer.size()));
    // The size is sufficient this time, so it is the null buffer alone that makes the call fail.
    EXPECT_EQ(GetFileVersionInfoA(path.c_str(), 0, size, nullptr), 0);
}

TEST(VersionQuery, NullArgumentsFindNothing)
{
    EXPECT_EQ(GetFileVersionInfoSizeA(nullptr, nullptr), 0u);
    std::vector<std::uint8_t> buffer = LoadBuffer(PeFixture("all_keys", 64));
    ASSERT_FALSE(buffer.empty());
    void *value = nullptr;
    // Starts at 7 to show that a failed lookup sets the length to 0.
    unsigned length = 7;
    EXPECT_EQ(VerQueryValueA(buffer.data(), nullptr, &value, &length), 0);
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(VerQueryValueA(nullptr, "\\", &value, &length), 0);
    EXPECT_EQ(VerQueryValueA(buffer.data(), "\\", nullptr, &length), 0);
    // The length may be left out, but the pointer for the value may not, as the line before shows.
    EXPECT_NE(VerQueryValueA(buffer.data(), "\\", &value, nullptr), 0);
}

TEST(VersionQuery, OwnProgramCarriesTheBuildsVersionBlock)
{
    // The program read here is this test program itself, which has to be linked with the version
    // block of the build.
    auto buffer = LoadBuffer(ProgramPath());
    ASSERT_FALSE(buffer.empty());
    EXPECT_EQ(QueryText(buffer, "StringFileInfo\\040904E4\\FileVersion"), keskor::version::kFileVersion);
    EXPECT_EQ(QueryText(buffer, "StringFileInfo\\040904E4\\ProductVersion"), keskor::version::kProductVersion);
    EXPECT_EQ(QueryText(buffer, "StringFileInfo\\040904E4\\CompanyName"), keskor::version::kCompanyName);
    EXPECT_EQ(QueryText(buffer, "StringFileInfo\\040904E4\\LegalCopyright"), "");

    void *value = nullptr;
    unsigned length = 0;
    ASSERT_NE(VerQueryValueA(buffer.data(), "\\", &value, &length), 0);
    ASSERT_EQ(length, 52u);
    // Thirteen 32-bit fields are exactly the 52 bytes checked above, so the copy takes in the
    // whole structure.
    std::uint32_t fixed[13];
    std::memcpy(fixed, value, sizeof fixed);
    EXPECT_EQ(fixed[0], 0xFEEF04BDu);
    // File and product version both the build's file version, as four 16-bit
    // numbers; mask 0x3F, flags 0, OS 0x4, type 0x1.
    unsigned part[4] = {};
    ASSERT_EQ(std::sscanf(keskor::version::kFileVersion, "%u.%u.%u.%u", &part[0], &part[1], &part[2], &part[3]), 4);
    EXPECT_EQ(fixed[2], part[0] << 16 | part[1]);
    EXPECT_EQ(fixed[3], part[2] << 16 | part[3]);
    EXPECT_EQ(fixed[4], part[0] << 16 | part[1]);
    EXPECT_EQ(fixed[5], part[2] << 16 | part[3]);
    EXPECT_EQ(fixed[6], 0x3Fu);
    EXPECT_EQ(fixed[7], 0u);
    EXPECT_EQ(fixed[8], 0x4u);
    EXPECT_EQ(fixed[9], 0x1u);
    EXPECT_EQ(fixed[10], 0u);
}

TEST(VersionQuery, NonFilesAndFilesWithoutBlockGiveSizeZero)
{
    ScratchDir dir("versionquery");
    WriteBytes(dir / "empty", {});
    // Begins like a program with "MZ" but ends after four bytes, before any of the headers that
    // would follow.
    WriteBytes(dir / "text", {'M', 'Z', 'h', 'i'});
#ifdef _WIN32
    // Device names, reached from any folder.
    const std::vector<std::string> special{"NUL", "CON", (dir / "COM1").string()};
#else
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    // Opening the FIFO could wait for a writer, and /dev/zero never ends, so a plain "read it all"
    // would hang on either. /bin/sh is a real program without such a block.
    const std::vector<std::string> special{(dir / "fifo").string(), "/dev/zero", "/bin/sh"};
#endif
    std::vector<std::string> paths{(dir / "missing").string(), dir.Path().string(), (dir / "empty").string(),
                                   (dir / "text").string(), std::string("")};
    paths.insert(paths.end(), special.begin(), special.end());
    for (const std::string &path : paths)
        EXPECT_EQ(GetFileVersionInfoSizeA(path.c_str(), nullptr), 0u) << path;
}

TEST(VersionQuery, AHugeFileIsNotReadWhole)
{
    // 64 GiB, almost all of it a hole: reading it whole would never finish.
    ScratchDir dir("versionhuge");
    const auto path = dir / "huge.dll";
    // A complete fixture goes in first; only its end is then moved, so the version block stays
    // where its headers say it is.
    WriteBytes(path, ReadBytes(PeFixture("all_keys", 64)));
    std::error_code error;
    // The shift is done in 64 bits because 64 << 30 does not fit an int. With the error argument a
    // refusal does not throw, and the test is skipped on file systems that cannot hold such a
    // file.
    std::filesystem::resize_file(path, std::uint64_t{64} << 30, error);
    if (error)
        GTEST_SKIP() << "no sparse files here: " << error.message();
    auto buffer = LoadBuffer(path.string());
    ASSERT_FALSE(buffer.empty());
    EXPECT_EQ(QueryText(buffer, "StringFileInfo\\040904E4\\FileVersion"), "2.3.4.5");
}

}  // namespace
