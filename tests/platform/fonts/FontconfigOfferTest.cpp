// Strikes offered to fontconfig as files: listed by fontconfig and described
// in its cache for the next start; the files kept when they already hold the
// strikes and replaced when they do not; no other file of the folder taken;
// nothing listed when the folder cannot be used.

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
using keskor::platform::BitmapFontToPcf;
using keskor::platform::OfferStrikesToFontconfig;
using keskor::platform::PcfFont;
using keskor::test::Bytes;
using keskor::test::kA;
using keskor::test::kWide;
using keskor::test::MakeFnt;

Bytes ReadAll(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The files fontconfig lists among the application's fonts.
std::vector<std::string> ListedFiles()
{
    std::vector<std::string> files;
    if (const FcFontSet *set = FcConfigGetFonts(FcConfigGetCurrent(), FcSetApplication)) {
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8 *file = nullptr;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
                files.emplace_back(reinterpret_cast<const char *>(file));
        }
    }
    return files;
}

bool Listed(const fs::path &file)
{
    const std::vector<std::string> files = ListedFiles();
    return std::find(files.begin(), files.end(), file.string()) != files.end();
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
        std::error_code error;
        fs::remove_all(*root, error);
        delete root;
    }
    void SetUp() override
    {
        // Fontconfig keeps what it was told for the process: a folder per test.
        folder = *root / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }

    static fs::path *root;
    fs::path folder;
    const std::vector<PcfFont> strikes = BitmapFontToPcf(MakeFnt({kA, kWide}, 'A'));
};

fs::path *FontconfigOffer::root = nullptr;

TEST_F(FontconfigOffer, WritesListsAndDescribesInItsCache)
{
    ASSERT_EQ(strikes.size(), 2u);
    EXPECT_EQ(OfferStrikesToFontconfig(folder, "tiny", strikes), (std::vector<bool>{true, true}));
    EXPECT_EQ(ReadAll(folder / "tiny-7.pcf"), strikes[0].pcf);
    EXPECT_EQ(ReadAll(folder / "tiny-7-bold.pcf"), strikes[1].pcf);
    EXPECT_TRUE(Listed(folder / "tiny-7.pcf"));
    EXPECT_TRUE(Listed(folder / "tiny-7-bold.pcf"));
    // What the next start reads instead of opening the fonts.
    FcCache *cache = FcDirCacheLoad(reinterpret_cast<const FcChar8 *>(folder.c_str()), FcConfigGetCurrent(), nullptr);
    EXPECT_NE(cache, nullptr);
    if (cache)
        FcDirCacheUnload(cache);
}

TEST_F(FontconfigOffer, KeepsFilesThatHoldTheStrikesAndReplacesOthers)
{
    fs::create_directories(folder);
    std::ofstream(folder / "tiny-7-bold.pcf", std::ios::binary) << "not this strike";
    ASSERT_EQ(OfferStrikesToFontconfig(folder / "first", "tiny", strikes), (std::vector<bool>{true, true}));
    fs::copy_file(folder / "first" / "tiny-7.pcf", folder / "tiny-7.pcf");
    struct stat before {};
    ASSERT_EQ(::stat((folder / "tiny-7.pcf").c_str(), &before), 0);

    EXPECT_EQ(OfferStrikesToFontconfig(folder, "tiny", strikes), (std::vector<bool>{true, true}));
    struct stat after {};
    ASSERT_EQ(::stat((folder / "tiny-7.pcf").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);  // not written again
    EXPECT_EQ(ReadAll(folder / "tiny-7-bold.pcf"), strikes[1].pcf);
}

TEST_F(FontconfigOffer, TakesNoOtherFileOfTheFolder)
{
    // A configuration without the usual refusal of bitmap fonts, under which
    // any font file of the folder would be listed.
    FcConfig *system = FcConfigReference(nullptr);
    FcConfig *plain = FcConfigCreate();
    ASSERT_TRUE(FcConfigSetCurrent(plain));
    FcConfigDestroy(plain);  // the current configuration holds it
    fs::create_directories(folder);
    fs::create_directories(folder.string() + "-spare");
    ASSERT_EQ(OfferStrikesToFontconfig(folder.string() + "-spare", "tiny", strikes), (std::vector<bool>{true, true}));
    fs::copy_file(folder.string() + "-spare/tiny-7.pcf", folder / "left-over-7.pcf");
    EXPECT_EQ(OfferStrikesToFontconfig(folder, "tiny", std::span(strikes).first(1)), std::vector<bool>{true});
    EXPECT_TRUE(Listed(folder / "tiny-7.pcf"));
    EXPECT_FALSE(Listed(folder / "left-over-7.pcf"));
    FcConfigSetCurrent(system);
    FcConfigDestroy(system);
}

TEST_F(FontconfigOffer, NothingListedWhereTheFolderCannotServe)
{
    fs::create_directories(folder);
    std::ofstream(folder / "a-file") << "in the folder's place";
    const std::vector<bool> none{false, false};
    EXPECT_EQ(OfferStrikesToFontconfig(folder / "a-file", "tiny", strikes), none);
    EXPECT_EQ(OfferStrikesToFontconfig(folder / "glob*", "tiny", strikes), none);  // its files' names would be patterns
    EXPECT_EQ(OfferStrikesToFontconfig({}, "tiny", strikes), none);
    EXPECT_FALSE(fs::exists(folder / "glob*"));
}

}  // namespace
