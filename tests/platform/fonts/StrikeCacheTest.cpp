// Converted strikes kept between runs: a second run reads what the first
// wrote; every kind of damaged or foreign cache file is converted anew and
// replaced; a folder that cannot be written still gives the strikes.

#include "platform/fonts/StrikeCache.h"
#include "TinyFnt.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using keskor::platform::BitmapFontToPcf;
using keskor::platform::CachedBitmapFontToPcf;
using keskor::platform::FontCacheFolder;
using keskor::platform::FontSource;
using keskor::platform::PcfFont;
using keskor::platform::StrikeKey;
using keskor::test::Bytes;
using keskor::test::kA;
using keskor::test::kWide;
using keskor::test::MakeFnt;

// The tiny font is converted to two strikes, regular and bold, both keyed by a height of 7
// although its glyph cells are 8 pixels tall. Cached() asks for this pair unless a test names
// others.
constexpr std::array kBoth{StrikeKey{7, false}, StrikeKey{7, true}};

// Each test fills a cache folder through Cached(), changes the files in it or the source it
// passes, and compares what comes back with a direct conversion by BitmapFontToPcf. Passing the
// font's bytes allows a conversion; passing none leaves the cache as the only place strikes can
// come from.
class StrikeCache : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process number and test name keep runs side by side out of each other's folder. The
        // folder is only named and cleared here, not made, so the first cached conversion has to
        // create it.
        folder = fs::temp_directory_path() / ("keskor-strike-cache-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
    }
    void TearDown() override
    {
        std::error_code error;
        // Full rights come back first, since a folder without them could not be emptied. The error
        // codes keep a test that left no folder from throwing here.
        fs::permissions(folder, fs::perms::owner_all, error);
        fs::remove_all(folder, error);
    }

    std::vector<PcfFont> Cached(std::span<const unsigned char> bytes, std::span<const StrikeKey> only = kBoth) const
    {
        return CachedBitmapFontToPcf(folder, source, bytes, only);
    }
    // Spells out the names the cache gives its files: "" stands for tiny-7.strike, "-bold" for
    // tiny-7-bold.strike. A change of naming in the cache has to be followed here.
    fs::path File(const char *strike) const { return folder / ("tiny-7" + std::string(strike) + ".strike"); }

    fs::path folder;
    const Bytes file = MakeFnt({kA, kWide}, 'A');
    // Must stay declared after file, whose size it takes while being initialised. The time and
    // hash are made-up numbers, not worked out from the bytes.
    const FontSource source{.name = "tiny", .size = file.size(), .modified = 1234, .hash = 99};
};

Bytes ReadAll(const fs::path &path)
{
    // A file that cannot be opened reads as empty bytes, not as an error.
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path &path, const Bytes &bytes)
{
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // next call already sees the whole content.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The strikes by weight, whatever their order.
std::vector<Bytes> ByWeight(const std::vector<PcfFont> &strikes)
{
    // Slot 0 is regular, slot 1 bold. A weight that was not returned leaves its slot empty, so
    // comparing with a full pair fails.
    std::vector<Bytes> pcf(2);
    for (const PcfFont &strike : strikes) {
        EXPECT_EQ(strike.pixelHeight, 7);
        pcf[strike.bold ? 1 : 0] = strike.pcf;
    }
    return pcf;
}

TEST_F(StrikeCache, ASecondRunReadsWhatTheFirstConverted)
{
    const std::vector<Bytes> converted = ByWeight(BitmapFontToPcf(file, kBoth));
    EXPECT_EQ(ByWeight(Cached(file)), converted);
    EXPECT_TRUE(fs::is_regular_file(File("")));
    EXPECT_TRUE(fs::is_regular_file(File("-bold")));
    // Without the font's bytes nothing could be converted: the strikes come
    // from the cache.
    EXPECT_EQ(ByWeight(Cached({})), converted);
    // Only what is asked for.
    const auto bold = Cached({}, std::array{StrikeKey{7, true}});
    // Fatal, because the next line reads the first element.
    ASSERT_EQ(bold.size(), 1u);
    EXPECT_EQ(bold[0].pcf, converted[1]);
}

TEST_F(StrikeCache, AnyDamagedOrForeignFileIsConvertedAnewAndReplaced)
{
    const std::vector<Bytes> converted = ByWeight(BitmapFontToPcf(file, kBoth));
    ASSERT_EQ(ByWeight(Cached(file)), converted);
    const Bytes good = ReadAll(File(""));
    // The header adds up to 60 bytes, so more than 64 leaves at least 5 bytes of PCF. Cutting 5
    // off the end then damages the PCF alone and leaves the header whole.
    ASSERT_GT(good.size(), 64u);
    // Works on a copy, so good stays the reference for every case. Flipping one bit always changes
    // the byte, whatever it held.
    const auto flipped = [&good](std::size_t at) {
        Bytes bad = good;
        bad[at] ^= 0x01;
        return bad;
    };
    // Header: magic 8, version 4, height 4, bold 4, source size 8, time 8,
    // hash 8, PCF size 8, PCF hash 8; then the PCF.
    const struct {
        const char *damage;
        // Returns nothing because ASSERT_EQ, used in the pipe case, needs a void function; a
        // failure there ends only the lambda, not the test.
        std::function<void()> make;
    } cases[] = {
        {"empty", [&] { WriteAll(File(""), {}); }},
        {"cut short", [&] { WriteAll(File(""), Bytes(good.begin(), good.end() - 5)); }},
        {"longer",
         [&] {
             WriteAll(File(""), [&] {
                 Bytes longer = good;
                 longer.push_back(0);
                 return longer;
             }());
         }},
        {"magic", [&] { WriteAll(File(""), flipped(0)); }},
        {"version", [&] { WriteAll(File(""), flipped(8)); }},
        {"strike height", [&] { WriteAll(File(""), flipped(12)); }},
        {"weight", [&] { WriteAll(File(""), flipped(16)); }},
        {"source size", [&] { WriteAll(File(""), flipped(20)); }},
        {"source time", [&] { WriteAll(File(""), flipped(28)); }},
        {"source hash", [&] { WriteAll(File(""), flipped(36)); }},
        {"PCF hash", [&] { WriteAll(File(""), flipped(52)); }},
        {"PCF byte", [&] { WriteAll(File(""), flipped(good.size() - 1)); }},
        {"the bold one's file", [&] { fs::copy_file(File("-bold"), File(""), fs::copy_options::overwrite_existing); }},
        {"a folder",
         [&] {
             fs::remove(File(""));
             fs::create_directory(File(""));
         }},
        {"a pipe",
         [&] {
             fs::remove(File(""));
             // Opening a pipe for reading normally waits for a writer, and none ever comes: a
             // cache that simply opened it would hang the test.
             ASSERT_EQ(::mkfifo(File("").c_str(), 0600), 0);
         }},
    };
    for (const auto &[damage, make] : cases) {
        SCOPED_TRACE(damage);
        make();
        EXPECT_EQ(ByWeight(Cached(file)), converted);
        // A folder may stay in the file's place, so that case checks only the strikes returned.
        // Otherwise the file must be written again byte for byte as it was.
        if (!fs::is_directory(File(""))) {
            EXPECT_EQ(ReadAll(File("")), good);
            EXPECT_EQ(ByWeight(Cached({})), converted);  // and read back
        }
        // Clears the way whatever kind of thing is there, so no case inherits the one before. The
        // bold file stays, and the case that copies it depends on that.
        fs::remove_all(File(""));
    }
}

TEST_F(StrikeCache, AnotherSourceIsConvertedAnew)
{
    // Puts the first font's strikes in the cache, so that there is something out of date to
    // refuse.
    ASSERT_EQ(Cached(file).size(), 2u);
    // The same glyphs in the other order give a file of the same 164 bytes, so size cannot tell
    // the fonts apart. In the first round only the hash does, 98 against 99.
    const Bytes other = MakeFnt({kWide, kA}, 'A');
    const std::vector<Bytes> converted = ByWeight(BitmapFontToPcf(other, kBoth));
    for (const FontSource &changed : {FontSource{.name = "tiny", .size = other.size(), .modified = 1234, .hash = 98},
                                      FontSource{.name = "tiny", .size = other.size(), .modified = 1235, .hash = 99}}) {
        EXPECT_EQ(ByWeight(CachedBitmapFontToPcf(folder, changed, other, kBoth)), converted);
        EXPECT_EQ(ByWeight(CachedBitmapFontToPcf(folder, changed, {}, kBoth)), converted);
    }
}

TEST_F(StrikeCache, AFolderThatCannotBeWrittenStillGivesTheStrikes)
{
    const std::vector<Bytes> converted = ByWeight(BitmapFontToPcf(file, kBoth));
    fs::create_directories(folder.parent_path());
    // This stops writing even for root, whom permission bits would not hold back.
    WriteAll(folder, {1, 2, 3});  // a file where the folder should be
    EXPECT_EQ(ByWeight(Cached(file)), converted);
    fs::remove(folder);
    EXPECT_EQ(ByWeight(CachedBitmapFontToPcf({}, source, file, kBoth)), converted);  // no cache at all
    // The braces make an empty span and do not fall back to kBoth.
    EXPECT_TRUE(Cached(file, {}).size() == 2u);  // no strike named: all of them, as the conversion gives
}

TEST(FontCacheFolder, FollowsTheUsersCacheSetting)
{
    // A null value removes the variable, since setenv needs a string; "" sets it to empty, which
    // is a separate case below.
    const auto set = [](const char *name, const char *value) {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    };
    const char *cache = std::getenv("XDG_CACHE_HOME");
    const char *home = std::getenv("HOME");
    // Copied before the first change, because setenv and unsetenv may invalidate the pointers
    // getenv returned.
    const std::optional<std::string> savedCache = cache ? std::optional<std::string>(cache) : std::nullopt;
    const std::optional<std::string> savedHome = home ? std::optional<std::string>(home) : std::nullopt;
    const struct {
        const char *cache, *home, *folder;
    } cases[] = {
        {"/c", "/h", "/c/keskor/fonts"},
        {nullptr, "/h", "/h/.cache/keskor/fonts"},
        {"relative", "/h", "/h/.cache/keskor/fonts"},  // only an absolute path counts
        {"", "/h", "/h/.cache/keskor/fonts"},
        {nullptr, nullptr, ""},
        {nullptr, "relative", ""},
    };
    for (const auto &c : cases) {
        set("XDG_CACHE_HOME", c.cache);
        set("HOME", c.home);
        // With no absolute path in either variable the result is empty, the same value that means
        // no cache to CachedBitmapFontToPcf. The check is not fatal, so the loop always goes on to
        // the lines that restore the environment.
        EXPECT_EQ(FontCacheFolder(), fs::path(c.folder))
            << (c.cache ? c.cache : "(unset)") << ' ' << (c.home ? c.home : "(unset)");
    }
    set("XDG_CACHE_HOME", savedCache ? savedCache->c_str() : nullptr);
    set("HOME", savedHome ? savedHome->c_str() : nullptr);
}

// A start finds its strikes by this name alone, so it must change whenever
// the font file could have: another size, time or file in its place.
TEST_F(StrikeCache, FontFileStampFollowsTheFile)
{
    using keskor::platform::FontFileStamp;
    fs::create_directories(folder);
    const fs::path font = folder / "font.fon";
    WriteAll(font, file);
    const std::string stamp = FontFileStamp(font.string());
    ASSERT_EQ(stamp.size(), 16u);
    EXPECT_EQ(stamp.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(FontFileStamp(font.string()), stamp);  // unchanged file, unchanged name

    // Counted from the file's own time and a whole second long, so it also shows where times are
    // kept only to the second.
    fs::last_write_time(font, fs::last_write_time(font) + std::chrono::seconds(1));
    const std::string touched = FontFileStamp(font.string());
    EXPECT_NE(touched, stamp);
    Bytes longer = file;
    longer.push_back(0);
    const auto time = fs::last_write_time(font);
    WriteAll(font, longer);
    // Writing moved the time on; putting it back leaves the size to differ while the modification
    // time does not.
    fs::last_write_time(font, time);
    const std::string resized = FontFileStamp(font.string());
    EXPECT_NE(resized, touched);
    // The same bytes and time in a new file (as a package upgrade leaves it).
    WriteAll(folder / "new.fon", longer);
    fs::last_write_time(folder / "new.fon", time);
    // new.fon was made while font.fon still existed, so the two cannot share an inode number, and
    // the rename carries the new one over.
    fs::rename(folder / "new.fon", font);
    EXPECT_NE(FontFileStamp(font.string()), resized);

    // Where there is no regular file the stamp is an empty string, not an exception.
    EXPECT_EQ(FontFileStamp((folder / "missing.fon").string()), "");
    EXPECT_EQ(FontFileStamp(folder.string()), "");  // a folder
}

}  // namespace
