// Strikes offered to fontconfig as files: stored, kept when they already hold
// the strikes and replaced when they do not, those of an earlier state of the
// font removed; listed by fontconfig and described in its cache for the next
// start; no other file of the folder taken; nothing listed where the folder
// cannot serve.

#include "platform/fonts/FontconfigOffer.h"
#include "TinyFnt.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using keskor::platform::ApplicationFontFiles;
using keskor::platform::BitmapFontToPcf;
using keskor::platform::OfferedStrikeFile;
using keskor::platform::OfferToFontconfig;
using keskor::platform::PcfFont;
using keskor::platform::StoreOfferedStrikes;
using keskor::test::Bytes;
using keskor::test::kA;
using keskor::test::kWide;
using keskor::test::MakeFnt;

Bytes ReadAll(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool Listed(const fs::path &file)
{
    const std::vector<fs::path> files = ApplicationFontFiles();
    return std::find(files.begin(), files.end(), file) != files.end();
}

class FontconfigOffer : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Fontconfig writes its cache of the folder under the cache home:
        // this run's own, set before fontconfig first starts.
        root = new fs::path(fs::temp_directory_path() / ("keskor-fontconfig-offer-" + std::to_string(::getpid())));
        fs::create_directories(*root / "cache");
        ::setenv("XDG_CACHE_HOME", (*root / "cache").c_str(), 1);
    }
    static void TearDownTestSuite()
    {
        FcFini();  // what fontconfig holds for the process, gone before the leak check
        std::error_code error;
        fs::remove_all(*root, error);
        delete root;
    }
    void SetUp() override
    {
        // Fontconfig keeps what it was told for the process: a folder per test.
        folder = *root / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }

    // The strikes stored, and their files.
    std::vector<fs::path> Store(const fs::path &where, const std::string &stem) const
    {
        EXPECT_TRUE(StoreOfferedStrikes(where, "tiny", stem, strikes));
        return {OfferedStrikeFile(where, stem, {7, false}), OfferedStrikeFile(where, stem, {7, true})};
    }

    static fs::path *root;
    fs::path folder;
    const std::vector<PcfFont> strikes = BitmapFontToPcf(MakeFnt({kA, kWide}, 'A'));
};

fs::path *FontconfigOffer::root = nullptr;

TEST_F(FontconfigOffer, StoredStrikesAreListedAndDescribedInItsCache)
{
    ASSERT_EQ(strikes.size(), 2u);
    const std::vector<fs::path> files = Store(folder, "tiny-1");
    EXPECT_EQ(files[0], folder / "tiny-1-7.pcf");
    EXPECT_EQ(files[1], folder / "tiny-1-7-bold.pcf");
    EXPECT_EQ(ReadAll(files[0]), strikes[0].pcf);
    EXPECT_EQ(ReadAll(files[1]), strikes[1].pcf);
    EXPECT_EQ(OfferToFontconfig(folder, files), (std::vector<bool>{true, true}));
    EXPECT_TRUE(Listed(files[0]));
    EXPECT_TRUE(Listed(files[1]));
    // What the next start reads instead of opening the fonts.
    FcCache *cache = FcDirCacheLoad(reinterpret_cast<const FcChar8 *>(folder.c_str()), FcConfigGetCurrent(), nullptr);
    EXPECT_NE(cache, nullptr);
    if (cache)
        FcDirCacheUnload(cache);
}

TEST_F(FontconfigOffer, FilesThatHoldTheStrikesAreKeptOthersReplacedEarlierOnesRemoved)
{
    const std::vector<fs::path> first = Store(folder, "tiny-1");
    std::ofstream(first[1], std::ios::binary | std::ios::trunc) << "not this strike";
    std::ofstream(folder / "tiny-0-7.pcf") << "from an earlier state of the font";
    std::ofstream(folder / "other-7.pcf") << "another font's";
    struct stat before {};
    ASSERT_EQ(::stat(first[0].c_str(), &before), 0);

    EXPECT_EQ(Store(folder, "tiny-1"), first);
    struct stat after {};
    ASSERT_EQ(::stat(first[0].c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);  // not written again
    EXPECT_EQ(ReadAll(first[1]), strikes[1].pcf);
    EXPECT_FALSE(fs::exists(folder / "tiny-0-7.pcf"));
    EXPECT_TRUE(fs::exists(folder / "other-7.pcf"));
}

TEST_F(FontconfigOffer, NoOtherFileOfTheFolderIsTaken)
{
    // A configuration without the usual refusal of bitmap fonts, under which
    // any font file of the folder would be listed.
    FcConfig *system = FcConfigReference(nullptr);
    FcConfig *plain = FcConfigCreate();
    ASSERT_TRUE(FcConfigSetCurrent(plain));
    FcConfigDestroy(plain);  // the current configuration holds it
    const std::vector<fs::path> files = Store(folder, "tiny-1");
    fs::copy_file(files[0], folder / "left-over-7.pcf");
    EXPECT_EQ(OfferToFontconfig(folder, std::span(files).first(1)), std::vector<bool>{true});
    EXPECT_TRUE(Listed(files[0]));
    EXPECT_FALSE(Listed(files[1]));
    EXPECT_FALSE(Listed(folder / "left-over-7.pcf"));
    FcConfigSetCurrent(system);
    FcConfigDestroy(system);
}

TEST_F(FontconfigOffer, NothingListedWhereTheFolderCannotServe)
{
    const std::vector<fs::path> stored = Store(folder / "stored", "tiny-1");
    EXPECT_EQ(OfferToFontconfig(folder / "never-made", std::vector{folder / "never-made" / "tiny-1-7.pcf"}),
              std::vector<bool>{false});
    // Its files' names would be patterns that other names match.
    fs::create_directories(folder / "glob*");
    fs::copy_file(stored[0], folder / "glob*" / "tiny-1-7.pcf");
    EXPECT_EQ(OfferToFontconfig(folder / "glob*", std::vector{folder / "glob*" / "tiny-1-7.pcf"}),
              std::vector<bool>{false});
    EXPECT_EQ(OfferToFontconfig({}, stored), (std::vector<bool>{false, false}));

    std::ofstream(folder / "a-file") << "in the folder's place";
    EXPECT_FALSE(StoreOfferedStrikes(folder / "a-file", "tiny", "tiny-1", strikes));
    EXPECT_FALSE(StoreOfferedStrikes({}, "tiny", "tiny-1", strikes));
}

}  // namespace
