// TProjInfo: its properties, EXEName rule and the two loading operations.

#include "GetVerInfo/GetVerInfo.h"
#include "KeskorVersion.h"
#include "PlatformText.h"
#include "VersionFixtures.h"
#include "platform/process/Process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using keskor::TProjInfo;
using namespace keskor::testing_support;

// The ten key properties in key-table order, then Language.
std::vector<std::string> Values(const TProjInfo &info)
{
    // Positions matter: kAllKeys and the expected lists below use the same order, from FileVersion
    // at 0 to Language at 10. AllItems follows it too, so one constant can check both when all ten
    // keys are present.
    return {info.FileVersion(), info.FileDescription(), info.LegalCopyright(),  info.Comments(),
            info.CompanyName(), info.InternalName(),    info.LegalTrademarks(), info.OriginalFilename(),
            info.ProductName(), info.ProductVersion(),  info.Language()};
}

// GoogleTest builds a new fixture for each test, so every test starts with a component that has
// loaded nothing. Tests that need earlier values load a file over another themselves.
class ProjInfoTest : public ::testing::Test {
protected:
    TProjInfo &Load(const std::string &path)
    {
        // The name has to be set first, because LoadVersionInfo takes no path and works from
        // EXEName.
        info_->SetEXEName(path);
        info_->LoadVersionInfo();
        return *info_;
    }

    // Declared before info_, whose initialiser passes this member's address; members are
    // initialised in the order they are declared.
    vcl::TComponent owner_{nullptr};
    TProjInfo *info_ = vcl::Create<TProjInfo>(&owner_);
};

// What the all_keys fixture holds, in the order of Values. The X in the fourth entry is there for
// a later test to replace with a NUL. The language goes through PlatformLanguageName because its
// wording depends on the system.
const std::vector<std::string> kAllKeys{"2.3.4.5",
                                        "All ten keys",
                                        "Copyright (C) Fixture Works",
                                        "Cut hereXafter the cut",
                                        "Fixture Works",
                                        "allkeys",
                                        "Fixture(TM)",
                                        "all_keys.dll",
                                        "Fixture Suite",
                                        "2.3",
                                        PlatformLanguageName(0x0409, "English (United States)")};

TEST_F(ProjInfoTest, StartsEmptyAndBelongsToItsOwner)
{
    EXPECT_EQ(info_->Owner(), &owner_);
    EXPECT_EQ(owner_.ComponentCount(), 1);
    EXPECT_EQ(info_->EXEName(), "");
    // Eleven empty strings: the ten keys and the language.
    EXPECT_EQ(Values(*info_), std::vector<std::string>(11));
    EXPECT_EQ(info_->AllItems().Count(), 0);
}

TEST_F(ProjInfoTest, EXENameKeepsOnlyPathsOfExistingFiles)
{
    ScratchDir dir("projinfo-exename");
    // One byte is enough: the rule under test asks whether the file exists, not whether it is a
    // program.
    WriteBytes(dir / "file.dll", {1});
    struct Case {
        std::string path;
        std::string kept;
    };
    const std::string file = (dir / "file.dll").string();
    // Names the same file with a needless "/./", to show that an accepted path is kept as written.
    const std::string unnormalised = dir.Path().string() + "/./file.dll";
    for (const Case &c : {Case{file, file}, Case{unnormalised, unnormalised}, Case{(dir / "missing").string(), ""},
                          Case{dir.Path().string(), ""}, Case{"", ""}}) {
        // A good path goes in first, so an expected "" means that the rejected path cleared the
        // name and did not merely leave it unset.
        info_->SetEXEName(file);
        info_->SetEXEName(c.path);
        EXPECT_EQ(info_->EXEName(), c.kept) << c.path;
    }
}

TEST_F(ProjInfoTest, LoadsAllTenKeysAndTheLanguage)
{
    for (const int bits : {64, 32}) {
        const std::string path = PeFixture("all_keys", bits);
        // A width that has no fixture file is passed over.
        if (!keskor::platform::FileExists(path))
            continue;
        Load(path);
        EXPECT_EQ(Values(*info_), kAllKeys) << bits;
        EXPECT_EQ(info_->AllItems().ToVector(), kAllKeys) << bits;
    }
}

// Two kinds of empty value: LegalCopyright is not in the block, Comments is there without text.
// Both properties read "", but only the missing key drops out of AllItems, so CompanyName stands
// at index 3 there and not at 4.
TEST_F(ProjInfoTest, AMissingKeyIsEmptyAndAbsentFromAllItems)
{
    Load(PeFixture("missing_copyright", 64));
    EXPECT_EQ(Values(*info_), (std::vector<std::string>{"9.8.7.6", "Second file", "", "", "Second Company", "second",
                                                        "Second(TM)", "second.dll", "Second Product", "9.8",
                                                        PlatformLanguageName(0x0409, "English (United States)")}));
    // Comments is present but empty: it keeps its place in AllItems.
    EXPECT_EQ(
        info_->AllItems().ToVector(),
        (std::vector<std::string>{"9.8.7.6", "Second file", "", "Second Company", "second", "Second(TM)", "second.dll",
                                  "Second Product", "9.8", PlatformLanguageName(0x0409, "English (United States)")}));
}

TEST_F(ProjInfoTest, UsesTheUtf8CodePageTableAndItsLanguage)
{
    Load(PeFixture("utf8_german", 64));
    EXPECT_EQ(info_->FileVersion(), "3.0");
    // C3 BC and C3 B6 are the UTF-8 bytes of two umlauts. PlatformText leaves them alone on Linux
    // and turns them into the ANSI code page on Windows.
    EXPECT_EQ(info_->CompanyName(), PlatformText("M\xC3\xBCller & S\xC3\xB6hne GmbH"));
    EXPECT_EQ(info_->ProductName(), "Dreieck");
    EXPECT_EQ(info_->Comments(), "");
    EXPECT_EQ(info_->Language(), PlatformLanguageName(0x0407, "German (Germany)"));
    // Version, description, company, product and language; keys that the file lacks add no item.
    EXPECT_EQ(info_->AllItems().Count(), 5);
}

TEST_F(ProjInfoTest, AValueIsCutAtANulInside)
{
    ScratchDir dir("projinfo-nul");
    auto bytes = ReadBytes(PeFixture("all_keys", 64));
    // Both texts are 14 characters, so the patch moves nothing behind it. The explicit 14 is
    // needed because a std::string made from the bare literal would stop at the NUL.
    ASSERT_TRUE(Patch(bytes, Utf16Bytes("Cut hereXafter"), Utf16Bytes(std::string("Cut here\0after", 14))));
    WriteBytes(dir / "cut.dll", bytes);
    Load((dir / "cut.dll").string());
    EXPECT_EQ(info_->Comments(), "Cut here");
    // Comments is fourth in key order; the list must hold the cut text as well as the property.
    EXPECT_EQ(info_->AllItems().Strings(3), "Cut here");
}

TEST_F(ProjInfoTest, ABinaryValueIsReadByItsLength)
{
    // FileVersion typed as 8 binary bytes; the next bytes are no part of it.
    ScratchDir dir("projinfo-binary");
    auto bytes = ReadBytes(PeFixture("all_keys", 64));
    std::vector<std::uint8_t> textHeader{8, 0, 1, 0};
    std::vector<std::uint8_t> binaryHeader{8, 0, 0, 0};
    // Adding the key name ties the pattern to the FileVersion entry; the four header bytes alone
    // could match elsewhere.
    for (auto *header : {&textHeader, &binaryHeader}) {
        const auto key = Utf16Bytes("FileVersion");
        header->insert(header->end(), key.begin(), key.end());
    }
    ASSERT_TRUE(Patch(bytes, textHeader, binaryHeader));
    const std::string value = "ABCDEFGHIJKLMN";
    ASSERT_TRUE(Patch(bytes, Utf16Bytes("2.3.4.5"), std::vector<std::uint8_t>(value.begin(), value.end())));
    WriteBytes(dir / "binary.dll", bytes);
    Load((dir / "binary.dll").string());
    EXPECT_EQ(info_->FileVersion(), "ABCDEFGH");
    // The entry behind the changed one must still be found.
    EXPECT_EQ(info_->FileDescription(), "All ten keys");
}

TEST_F(ProjInfoTest, AReadThatFindsNothingChangesNothing)
{
    ScratchDir dir("projinfo-nothing");
    WriteBytes(dir / "plain.txt", {'h', 'e', 'l', 'l', 'o'});
    // A Translation value shorter than one pair: its value length cut to 2.
    auto shortTranslation = ReadBytes(PeFixture("all_keys", 64));
    auto from = Utf16Bytes("Translation");
    // The header words before the key: value length 4, one pair of 16-bit language and code page,
    // then type 0 for binary.
    from.insert(from.begin(), {4, 0, 0, 0});
    auto to = from;
    // Only the low byte of the length changes, so the patched block keeps its size and only the
    // Translation value becomes too short.
    to[0] = 2;
    ASSERT_TRUE(Patch(shortTranslation, from, to));
    WriteBytes(dir / "short_translation.dll", shortTranslation);
    const std::vector<std::string> paths{
        PeFixture("no_translation", 64),
        (dir / "short_translation.dll").string(),
        PeFixture("other_table", 64),
        PeFixture("wrong_id", 64),
        (dir / "plain.txt").string(),
        (dir / "missing.dll").string(),
        dir.Path().string(),
        "/bin/sh",
    };
    for (const std::string &path : paths) {
        // Loaded anew for every path, so that there are ten values and a full list to lose.
        // Unchanged results then show that the failed read left them alone.
        Load(PeFixture("all_keys", 64));
        // For the missing file and the folder, SetEXEName empties the name, so here the load runs
        // with no file at all.
        Load(path);
        EXPECT_EQ(Values(*info_), kAllKeys) << path;
        EXPECT_EQ(info_->AllItems().ToVector(), kAllKeys) << path;
    }
}

TEST_F(ProjInfoTest, ASecondLoadReplacesEverything)
{
    Load(PeFixture("all_keys", 64));
    // This file lacks several keys that the first one has, such as LegalTrademarks, so anything
    // left over from the first load would show.
    Load(PeFixture("utf8_german", 64));
    // The first literal is split because a hex escape takes in all hex digits that follow, and the
    // e of the next word is one. The last four-byte character needs two UTF-16 units, so surrogate
    // pairs are covered too.
    EXPECT_EQ(Values(*info_), (std::vector<std::string>{
                                  "3.0",
                                  PlatformText("Gr\xC3\xB6\xC3\x9F"
                                               "enrechner \xE2\x80\x94 \xE4\xB8\x89\xE8\xA7\x92 \xF0\x9D\x84\x9E"),
                                  "", "", PlatformText("M\xC3\xBCller & S\xC3\xB6hne GmbH"), "", "", "", "Dreieck", "",
                                  PlatformLanguageName(0x0407, "German (Germany)")}));
    EXPECT_EQ(info_->AllItems().Count(), 5);
    EXPECT_EQ(info_->AllItems().Strings(4), PlatformLanguageName(0x0407, "German (Germany)"));
}

TEST_F(ProjInfoTest, ChangingEXENameKeepsTheLoadedValues)
{
    Load(PeFixture("all_keys", 64));
    // Setting the name reads nothing; only LoadVersionInfo replaces the values.
    info_->SetEXEName(PeFixture("utf8_german", 64));
    EXPECT_EQ(Values(*info_), kAllKeys);
}

TEST_F(ProjInfoTest, AllItemsIsTheComponentsOwnListAndWritingItCopies)
{
    // The list handed out at construction stays the one handed out after
    // writes and loads, so a reader that kept it sees what they put there.
    const vcl::TStrings *const own = &info_->AllItems();
    vcl::TStringList given;
    given.Add("one");
    given.Add("two");
    info_->SetAllItems(given);
    // Added after the write, so it would turn up in the component's list if that shared the
    // caller's.
    given.Add("three");
    EXPECT_EQ(info_->AllItems().ToVector(), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(&info_->AllItems(), own);
    // Its values are not changed by writing the list, nor the list by a value.
    info_->SetFileVersion("x");
    EXPECT_EQ(info_->AllItems().Count(), 2);
    EXPECT_EQ(info_->Language(), "");
    Load(PeFixture("all_keys", 64));
    // A load must refill the same list object, not put a new one in its place.
    EXPECT_EQ(&info_->AllItems(), own);
}

TEST_F(ProjInfoTest, EachValueWriteSetsItsOwnProperty)
{
    // Eleven different letters, so a setter that wrote to another property would show as two wrong
    // places in the result.
    info_->SetFileVersion("v");
    info_->SetFileDescription("d");
    info_->SetLegalCopyright("c");
    info_->SetComments("m");
    info_->SetCompanyName("n");
    info_->SetInternalName("i");
    info_->SetLegalTrademarks("t");
    info_->SetOriginalFilename("o");
    info_->SetProductName("p");
    info_->SetProductVersion("r");
    info_->SetLanguage("l");
    EXPECT_EQ(Values(*info_), (std::vector<std::string>{"v", "d", "c", "m", "n", "i", "t", "o", "p", "r", "l"}));
}

// The language's name is looked up when first read; writes made before that
// still act as on values loaded eagerly.
TEST_F(ProjInfoTest, WritesBeforeTheLanguageIsFirstReadStillWin)
{
    Load(PeFixture("all_keys", 64));
    info_->SetLanguage("Set by hand");
    EXPECT_EQ(info_->Language(), "Set by hand");
    EXPECT_EQ(info_->AllItems().ToVector(), kAllKeys);  // the list keeps the loaded name

    Load(PeFixture("all_keys", 64));
    vcl::TStringList given;
    given.Add("only");
    info_->SetAllItems(given);
    EXPECT_EQ(info_->AllItems().ToVector(), std::vector<std::string>{"only"});
    // Read for the first time only after the list was replaced: the loaded name still reaches the
    // property, though the list no longer holds it.
    EXPECT_EQ(info_->Language(), PlatformLanguageName(0x0409, "English (United States)"));

    Load(PeFixture("utf8_german", 64));  // a second load names its own language
    EXPECT_EQ(info_->AllItems().Strings(info_->AllItems().Count() - 1),
              PlatformLanguageName(0x0407, "German (Germany)"));
    EXPECT_EQ(info_->Language(), PlatformLanguageName(0x0407, "German (Germany)"));
}

TEST_F(ProjInfoTest, ReadsTheProgramsOwnVersionBlock)
{
    // The test program itself carries a version block and is read like any other file.
    Load(keskor::platform::ProgramPath());
    EXPECT_EQ(Values(*info_), (std::vector<std::string>{keskor::version::kFileVersion, "Keskor Calculator", "",
                                                        "Solves Triangles", keskor::version::kCompanyName, "Keskor", "",
                                                        "Keskor", "Keskor", keskor::version::kProductVersion,
                                                        PlatformLanguageName(0x0409, "English (United States)")}));
    // Eleven items although LegalCopyright and LegalTrademarks are empty above: both keys are
    // present without text, so they keep their places. It is an ASSERT because the next line reads
    // index 10.
    ASSERT_EQ(info_->AllItems().Count(), 11);
    EXPECT_EQ(info_->AllItems().Strings(10), PlatformLanguageName(0x0409, "English (United States)"));
}

}  // namespace
