// The block parser on hand-made blocks, well-formed and broken.

#include "platform/versioninfo/VersionBlock.h"
#include "BlockBuilder.h"
#include "platform/versioninfo/UnicodeText.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

using keskor::platform::QueryVersionBlock;
using keskor::platform::VersionTextToUtf8;
using namespace keskor::testing_support;

// The text found under path, or nothing when the lookup fails.
std::optional<std::string> Lookup(const std::vector<std::uint8_t> &block, const std::u16string &path)
{
    // The result is a place in the block, as offset and size, and not a copy of the text.
    const auto value = QueryVersionBlock(block, path);
    if (!value)
        return std::nullopt;
    // Every lookup in these tests passes through here, so each also checks that the value ends
    // within the block.
    EXPECT_LE(value->offset + value->size, block.size());
    return VersionTextToUtf8(block, *value);
}

// No text means that the lookup must fail; an empty text means that the key must be found with an
// empty value. The two are different answers.
struct PathCase {
    const char *name;
    std::u16string path;
    std::optional<std::string> text;
};

// The case's name, so that the test's name reads the same on every run.
void PrintTo(const PathCase &c, std::ostream *os)
{
    *os << c.name;
}

class WellFormedBlock : public ::testing::TestWithParam<PathCase> {};

TEST_P(WellFormedBlock, LooksPathsUpAsWindowsDoes)
{
    // Two keys differ only in case. The first one has to win, so "second match" must never come
    // back, however the path is written.
    const auto block = StandardBlock({Text(u"CompanyName", u"Acme"), Text(u"FileVersion", u"1.2"),
                                      Text(u"fileversion", u"second match"), Text(u"Empty", u"")})
                           .Bytes();
    EXPECT_EQ(Lookup(block, GetParam().path), GetParam().text);
}

// The failing paths cover a key that is only the beginning of a stored one, a key with one letter
// too many, a step below a value that has no children, and a table with another code page. The
// names become part of the test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Paths, WellFormedBlock,
    ::testing::Values(PathCase{"plain", u"StringFileInfo\\040904E4\\FileVersion", "1.2"},
                      PathCase{"leading_backslash", u"\\StringFileInfo\\040904E4\\FileVersion", "1.2"},
                      PathCase{"any_case_first_match_wins", u"STRINGFILEINFO\\040904e4\\FILEVERSION", "1.2"},
                      PathCase{"empty_components_skipped", u"\\\\StringFileInfo\\\\040904E4\\FileVersion\\", "1.2"},
                      PathCase{"first_key", u"StringFileInfo\\040904E4\\CompanyName", "Acme"},
                      PathCase{"empty_value", u"StringFileInfo\\040904E4\\Empty", ""},
                      PathCase{"missing_key", u"StringFileInfo\\040904E4\\Comments", std::nullopt},
                      PathCase{"key_prefix_is_not_key", u"StringFileInfo\\040904E4\\FileVer", std::nullopt},
                      PathCase{"longer_than_key", u"StringFileInfo\\040904E4\\FileVersionX", std::nullopt},
                      PathCase{"below_a_value", u"StringFileInfo\\040904E4\\FileVersion\\x", std::nullopt},
                      PathCase{"other_table", u"StringFileInfo\\040904B0\\FileVersion", std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(VersionBlock, RootAndTranslationAreBinaryValues)
{
    const auto block = StandardBlock({Text(u"FileVersion", u"1.2")}).Bytes();
    // An empty path and a single backslash both mean the root.
    for (const std::u16string path : {u"", u"\\"}) {
        const auto root = QueryVersionBlock(block, path);
        ASSERT_TRUE(root);
        EXPECT_FALSE(root->text);
        // The root's value is VS_FIXEDFILEINFO, thirteen 32-bit fields. Its signature 0xFEEF04BD
        // is stored low byte first, so the value begins with 0xBD.
        EXPECT_EQ(root->size, 52u);
        EXPECT_EQ(block[root->offset], 0xBD);
    }
    const auto translation = QueryVersionBlock(block, u"\\VarFileInfo\\Translation");
    ASSERT_TRUE(translation);
    EXPECT_FALSE(translation->text);
    // Two 16-bit numbers, low byte first: language 0x0409 and code page 0x04E4 are stored as 09 04
    // E4 04. The first and the last byte are checked.
    ASSERT_EQ(translation->size, 4u);
    EXPECT_EQ(block[translation->offset], 0x09);
    EXPECT_EQ(block[translation->offset + 3], 0x04);
}

TEST(VersionBlock, TextStopsAtFirstNulAndBrokenUtf16IsReplaced)
{
    // The length of 5 is needed to get the NUL and the "cd" after it into the string. 0xD800 is
    // the first half of a surrogate pair, and the "z" after it cannot be the second half.
    const auto block = StandardBlock({Text(u"Cut", std::u16string(u"ab\0cd", 5)), Text(u"Lone", u"a\xD800z"),
                                      Text(u"Wide", u"\u00E4\u4E09\U0001D11E")})
                           .Bytes();
    EXPECT_EQ(Lookup(block, u"StringFileInfo\\040904E4\\Cut"), "ab");
    // The lone half becomes U+FFFD and the "z" after it survives.
    EXPECT_EQ(Lookup(block, u"StringFileInfo\\040904E4\\Lone"), "a\xEF\xBF\xBDz");
    // U+1D11E takes two UTF-16 units, which have to be joined into one four-byte UTF-8 sequence
    // and not converted one by one.
    EXPECT_EQ(Lookup(block, u"StringFileInfo\\040904E4\\Wide"), "\xC3\xA4\xE4\xB8\x89\xF0\x9D\x84\x9E");
}

// Broken blocks: each is read without going past its bytes (the sanitizer
// builds check that), and gives the answer stated.
// Keys compare under case folding: ASCII letters by their plain folding,
// other bytes as they are, and (on Linux, where ICU folds) a letter outside
// ASCII that folds to an ASCII one matches it.
TEST(KeyComparison, FoldsCaseOnlyWhereUnicodeDoes)
{
    struct Pair {
        std::u16string a;
        std::u16string b;
        bool equal;
    };
    // The bracket pairs differ only in bit 0x20, as "A" and "a" do: "[" is 0x5B and "{" is 0x7B. A
    // comparison that just ignored that bit would wrongly call them equal.
    const Pair pairs[] = {
        {u"FileVersion", u"fileVERSION", true},
        {u"FileVersion", u"FileVersio", false},
        {u"", u"", true},
        {u"[", u"{", false},  // one case bit apart, but no letters
        {u"@^", u"`~", false},
        {u"Z", u"z", true},
#ifndef _WIN32
        {u"\u017Fize", u"SIZE", true},  // the long s folds to s
        {u"\u212A", u"k", true},        // the Kelvin sign folds to k
        {u"\u00C9t\u00E9", u"\u00E9T\u00C9", true},
        {u"\u00C9", u"E", false},
#endif
    };
    for (const Pair &pair : pairs) {
        SCOPED_TRACE(keskor::platform::Utf16ToUtf8(pair.a) + " / " + keskor::platform::Utf16ToUtf8(pair.b));
        EXPECT_EQ(keskor::platform::EqualIgnoringCase(pair.a, pair.b), pair.equal);
        // The order of the two keys must not matter, so each pair is compared both ways round.
        EXPECT_EQ(keskor::platform::EqualIgnoringCase(pair.b, pair.a), pair.equal);
    }
}

struct BrokenCase {
    const char *name;
    std::vector<std::uint8_t> block;
    std::u16string path;
    std::optional<std::string> text;
};

// The case's name, so that the test's name reads the same on every run.
void PrintTo(const BrokenCase &c, std::ostream *os)
{
    *os << c.name;
}

// Only for making a block shorter: a size above the present one would add zero bytes. resize()
// keeps the old allocation, which could hide a read past the new end, so the test makes a fresh
// copy.
std::vector<std::uint8_t> Truncated(std::vector<std::uint8_t> bytes, std::size_t size)
{
    bytes.resize(size);
    return bytes;
}

std::vector<BrokenCase> BrokenCases()
{
    const std::u16string fileVersion = u"StringFileInfo\\040904E4\\FileVersion";
    std::vector<BrokenCase> cases;

    // The next sibling is found by adding the record's length. With a length of 0 the walk could
    // never move on, so the list ends there and the good FileVersion after it is not found.
    auto zeroLength = Text(u"Zero", u"z");
    zeroLength.length = 0;
    cases.push_back({"zero_length_child_ends_the_list",
                     StandardBlock({zeroLength, Text(u"FileVersion", u"1.2")}).Bytes(), fileVersion, std::nullopt});

    // A header is three 16-bit words, 6 bytes, so a length of 4 cannot be a real record. The list
    // ends here too.
    auto tiny = Text(u"Tiny", u"t");
    tiny.length = 4;
    cases.push_back({"child_shorter_than_a_header_ends_the_list",
                     StandardBlock({tiny, Text(u"FileVersion", u"1.2")}).Bytes(), fileVersion, std::nullopt});

    // The value claims far more than the record holds. It is cut at the record's end, and "1.2" is
    // still read.
    auto overlong = Text(u"FileVersion", u"1.2");
    overlong.valueLength = 2000;
    cases.push_back(
        {"value_longer_than_record_is_cut_at_record_end", StandardBlock({overlong}).Bytes(), fileVersion, "1.2"});

    // "99" in UTF-16 without a closing NUL. The end of the record has to end the text, or the
    // bytes that follow would be read into it.
    auto unterminatedValue = Text(u"FileVersion", u"");
    unterminatedValue.value = {'9', 0, '9', 0};
    cases.push_back(
        {"value_without_nul_ends_with_its_record", StandardBlock({unterminatedValue}).Bytes(), fileVersion, "99"});

    // 0xFFF0 is 65520 bytes, far more than the parent has. The child is cut to the parent's end
    // instead of being dropped, so its value is still found.
    auto hugeChild = Text(u"FileVersion", u"1.2");
    hugeChild.length = 0xFFF0;
    cases.push_back({"child_longer_than_parent_is_clamped", StandardBlock({hugeChild}).Bytes(), fileVersion, "1.2"});

    // The key's letters are right, but nothing ends them. The tree is built by hand, with this
    // record as the only leaf, so that the key is the last thing in it and a search for the NUL
    // would run off the block.
    auto unterminatedKey = Text(u"FileVersion", u"");
    unterminatedKey.value.clear();
    unterminatedKey.unterminatedKey = true;
    auto lastInBlock = Record{u"VS_VERSION_INFO",
                              {},
                              false,
                              {Node(u"StringFileInfo", {Node(u"040904E4", {unterminatedKey})})},
                              {},
                              {},
                              false};
    cases.push_back({"key_without_nul_never_matches", lastInBlock.Bytes(), fileVersion, std::nullopt});

    // Cutting the bytes leaves the length in the root's header as it was, so the root now claims
    // 30 bytes more than there are. The translation asked for lies in the part that was cut.
    const auto whole = StandardBlock({Text(u"FileVersion", u"1.2")}).Bytes();
    cases.push_back({"root_longer_than_the_bytes", Truncated(whole, whole.size() - 30), u"\\VarFileInfo\\Translation",
                     std::nullopt});
    // One byte less than the 6 bytes of a header.
    cases.push_back({"five_bytes_are_no_block", Truncated(whole, 5), u"\\", std::nullopt});
    cases.push_back({"empty_input", {}, u"\\", std::nullopt});
    return cases;
}

class BrokenBlock : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenBlock, StaysInsideTheBytes)
{
    const BrokenCase &c = GetParam();
    // An exact-size copy, so any read past the end is caught.
    const std::vector<std::uint8_t> exact(c.block.begin(), c.block.end());
    EXPECT_EQ(Lookup(exact, c.path), c.text);
}

INSTANTIATE_TEST_SUITE_P(Blocks, BrokenBlock, ::testing::ValuesIn(BrokenCases()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(VersionBlock, EveryPrefixOfAGoodBlockIsReadSafely)
{
    const auto whole = StandardBlock({Text(u"CompanyName", u"Acme"), Text(u"FileVersion", u"1.2")}).Bytes();
    // The bounds are both meant: size 0 is an empty block, and the last round uses the whole one.
    for (std::size_t size = 0; size <= whole.size(); ++size) {
        const std::vector<std::uint8_t> prefix(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
        const auto text = Lookup(prefix, u"StringFileInfo\\040904E4\\FileVersion");
        // Finding nothing is accepted at every size. If a text is found, it must be "1.2" or a
        // beginning of it: a cut after the value's first four bytes, for example, leaves "1." at
        // most. A cut can also fall between the two bytes of a character, and that must not give a
        // wrong letter.
        if (text) {
            EXPECT_TRUE(*text == "1.2" || *text == "1." || *text == "1" || text->empty()) << size;
        }
    }
}

}  // namespace
