// The PE resource walk: language choice, real fixtures, and broken files
// made from a real one.

#include "VersionFixtures.h"
#include "platform/versioninfo/PeVersionResource.h"
#include "platform/versioninfo/VersionBlock.h"
#include "platform/versioninfo/VersionInfo.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace keskor::platform;
using namespace keskor::testing_support;

// Tests how a version resource is picked and read from PE files: first the language choice alone,
// then the whole walk over fixture files, whole, damaged or cut short. FileVersionOf is the common
// path of the file tests, from raw bytes through ReadVersionBlock and QueryVersionBlock to UTF-8
// text, with nullopt for a failure on the way. PeLandmarks works out where the header and resource
// fields of an intact file lie, and each Breakage uses those positions to overwrite a copy.
struct LanguageCase {
    const char *name;
    std::vector<std::uint16_t> available;
    std::uint16_t user;
    std::optional<std::size_t> chosen;
};

// The case's name, so that the test's name reads the same on every run.
void PrintTo(const LanguageCase &c, std::ostream *os)
{
    *os << c.name;
}

class ResourceLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(ResourceLanguage, ExactThenNeutralThenUsEnglishThenFirst)
{
    EXPECT_EQ(ChooseResourceLanguage(GetParam().available, GetParam().user), GetParam().chosen);
}

// The last value is an index into the list, not a language id. The low 10 bits of an id are the
// primary language: 0x0C07 has no exact match, but 0x0C07 & 0x3FF is 7, so 0x0007 at index 1 wins
// over US English at index 0.
INSTANTIATE_TEST_SUITE_P(Choices, ResourceLanguage,
                         ::testing::Values(LanguageCase{"exact", {0x0407, 0x0409, 0x040C}, 0x040C, 2},
                                           LanguageCase{"exact_beats_neutral", {0x0000, 0x0407}, 0x0407, 1},
                                           LanguageCase{"primary_language_neutral", {0x0409, 0x0007}, 0x0C07, 1},
                                           LanguageCase{"language_neutral", {0x0409, 0x0000}, 0x0411, 1},
                                           LanguageCase{"us_english", {0x040C, 0x0409}, 0x0411, 1},
                                           LanguageCase{"first", {0x0407, 0x040C}, 0x0411, 0},
                                           LanguageCase{"none", {}, 0x0409, std::nullopt}),
                         [](const auto &info) { return std::string(info.param.name); });

// The table is named by language and code page in hex, and has to exist in the block chosen for
// the user. A missing block and a missing value both give nullopt.
std::optional<std::string> FileVersionOf(const std::vector<std::uint8_t> &file, std::uint16_t user,
                                         const std::string &table = "040904E4")
{
    const MemorySource source(file);
    const auto block = ReadVersionBlock(source, user);
    if (!block)
        return std::nullopt;
    std::u16string path = u"StringFileInfo\\";
    // Widening char by char is enough because the path is plain ASCII, as in
    // "StringFileInfo\040904E4\FileVersion".
    for (const char c : table + "\\FileVersion")
        path.push_back(static_cast<char16_t>(c));
    const auto value = QueryVersionBlock(*block, path);
    return value ? std::optional(VersionTextToUtf8(*block, *value)) : std::nullopt;
}

TEST(PeResource, ChoosesTheUsersLanguageAmongSeveral)
{
    struct Case {
        std::uint16_t user;
        const char *table;
        const char *expected;
    };
    for (const int bits : {64, 32}) {
        const auto file = ReadBytes(PeFixture("three_languages", bits));
        if (file.empty())
            continue;
        // The last two users, 0x0411 and 0x007F, have no version of their own here and fall back
        // to US English.
        for (const Case c : {Case{0x0407, "040704E4", "german"}, Case{0x040C, "040C04E4", "french"},
                             Case{0x0409, "040904E4", "english"}, Case{0x0411, "040904E4", "english"},
                             Case{0x007F, "040904E4", "english"}})
            EXPECT_EQ(FileVersionOf(file, c.user, c.table), c.expected) << bits << " " << std::hex << c.user;
    }
}

// Where the parts of a PE file built by ld lie, to break them on purpose.
struct PeLandmarks {
    // Needs an intact file, as offsets are followed without bounds checks. The order matters too:
    // each position is computed from ones found before it.
    explicit PeLandmarks(const std::vector<std::uint8_t> &f) : file(f)
    {
        pe = U32(0x3C);
        const std::size_t coff = pe + 4;
        sectionCountAt = coff + 2;
        optional = coff + 20;
        optionalSizeAt = coff + 16;
        const bool plus = U16(optional) == 0x20B;
        directoryCountAt = optional + (plus ? 108 : 92);
        // Skips the 4-byte count and two directories of 8 bytes each; resources are the third.
        resourceDirectoryAt = directoryCountAt + 4 + 2 * 8;
        const std::size_t sections = optional + U16(optionalSizeAt);
        for (std::size_t i = 0; i < U16(sectionCountAt); ++i) {
            const std::size_t s = sections + 40 * i;
            if (std::string(reinterpret_cast<const char *>(&file[s]), 5) == ".rsrc") {
                rsrcRawOffsetAt = s + 20;
                // The field holds the section's offset in the file, and the resource tree is taken
                // to start right there.
                root = U32(s + 20);
            }
        }
        // A directory has a 16-byte header, then entries of 8 bytes: an id and an offset. The
        // first entry is followed at each level.
        typeEntry = root + 16;
        // The top bit marks an offset that leads to another directory and is masked off; what
        // remains counts from the root, not from the start of the file.
        names = root + (U32(typeEntry + 4) & 0x7FFFFFFF);
        nameEntry = names + 16;
        languages = root + (U32(nameEntry + 4) & 0x7FFFFFFF);
        languageEntry = languages + 16;
        dataEntry = root + U32(languageEntry + 4);
    }
    std::uint32_t U32(std::size_t at) const
    {
        // The top byte is widened first because 0x80 or more, shifted by 24, does not fit a signed
        // int.
        return file[at] | (file[at + 1] << 8) | (file[at + 2] << 16) | (std::uint32_t{file[at + 3]} << 24);
    }
    std::uint16_t U16(std::size_t at) const { return static_cast<std::uint16_t>(file[at] | (file[at + 1] << 8)); }

    // A reference, so the vector must outlive the landmarks. BrokenPe changes a separate copy, and
    // U32 therefore still reads the undamaged values.
    const std::vector<std::uint8_t> &file;
    std::size_t pe = 0, sectionCountAt = 0, optional = 0, optionalSizeAt = 0, directoryCountAt = 0;
    std::size_t resourceDirectoryAt = 0, rsrcRawOffsetAt = 0, root = 0, typeEntry = 0, names = 0;
    std::size_t nameEntry = 0, languages = 0, languageEntry = 0, dataEntry = 0;
};

void Put32(std::vector<std::uint8_t> &f, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        f[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

void Put16(std::vector<std::uint8_t> &f, std::size_t at, std::uint16_t v)
{
    f[at] = static_cast<std::uint8_t>(v & 0xFF);
    f[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

struct Breakage {
    const char *name;
    std::function<void(std::vector<std::uint8_t> &, const PeLandmarks &)> apply;
    // True where the version must survive the change, false where the lookup must give nullopt.
    bool stillFound;
};

// The case's name, so that the test's name reads the same on every run.
void PrintTo(const Breakage &c, std::ostream *os)
{
    *os << c.name;
}

class BrokenPe : public ::testing::TestWithParam<Breakage> {};

TEST_P(BrokenPe, IsReadSafely)
{
    for (const int bits : {64, 32}) {
        const auto original = ReadBytes(PeFixture("all_keys", bits));
        if (original.empty())
            continue;
        const PeLandmarks marks(original);
        // Zero can only mean not found, as the file's own header lies there.
        ASSERT_NE(marks.root, 0u) << "fixture has no .rsrc section";
        std::vector<std::uint8_t> file = original;
        GetParam().apply(file, marks);
        const auto version = FileVersionOf(file, 0x0409);
        if (GetParam().stillFound)
            EXPECT_EQ(version, "2.3.4.5") << bits;
        else
            EXPECT_EQ(version, std::nullopt) << bits;
    }
}

using F = std::vector<std::uint8_t>;
using M = PeLandmarks;

// The intact case shows that the walk succeeds without damage, so the failures come from the
// change made. An offset of 0xFFFFFFFE wraps to 2 if 4 is added in 32 bits. A count of 2
// directories leaves out the resources, which are third. Entries that point back to the root or to
// their own level must end in nullopt, not in an endless walk. An oversized data length is still
// found because it is clamped, while 4 bytes cannot hold a block.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenPe,
    ::testing::Values(
        Breakage{"intact", [](F &, const M &) {}, true}, Breakage{"no_mz", [](F &f, const M &) { f[0] = 'X'; }, false},
        Breakage{"pe_header_past_end", [](F &f, const M &) { Put32(f, 0x3C, static_cast<std::uint32_t>(f.size())); },
                 false},
        Breakage{"pe_header_offset_huge", [](F &f, const M &) { Put32(f, 0x3C, 0xFFFFFFFE); }, false},
        Breakage{"no_pe_signature", [](F &f, const M &m) { f[m.pe] = 'X'; }, false},
        Breakage{"unknown_optional_magic", [](F &f, const M &m) { Put16(f, m.optional, 0x0999); }, false},
        Breakage{"too_few_directories", [](F &f, const M &m) { Put32(f, m.directoryCountAt, 2); }, false},
        Breakage{"optional_header_too_small", [](F &f, const M &m) { Put16(f, m.optionalSizeAt, 64); }, false},
        Breakage{"section_table_past_end", [](F &f, const M &m) { Put16(f, m.sectionCountAt, 0xFFFF); }, false},
        Breakage{"resources_in_no_section", [](F &f, const M &m) { Put32(f, m.resourceDirectoryAt, 0x7FFF0000); },
                 false},
        Breakage{"resource_data_past_end", [](F &f, const M &m) { Put32(f, m.rsrcRawOffsetAt, 0xFFFFFF00); }, false},
        Breakage{"root_claims_65535_entries", [](F &f, const M &m) { Put16(f, m.root + 14, 0xFFFF); }, false},
        Breakage{"no_version_type", [](F &f, const M &m) { Put32(f, m.typeEntry, 17); }, false},
        Breakage{"no_id_1", [](F &f, const M &m) { Put32(f, m.nameEntry, 2); }, false},
        Breakage{"type_leads_back_to_root", [](F &f, const M &m) { Put32(f, m.typeEntry + 4, 0x80000000u); }, false},
        Breakage{
            "name_level_loops_to_itself",
            [](F &f,
               const M &m) { Put32(f, m.nameEntry + 4, 0x80000000u | static_cast<std::uint32_t>(m.names - m.root)); },
            false},
        Breakage{"language_level_is_a_directory",
                 [](F &f, const M &m) { Put32(f, m.languageEntry + 4, m.U32(m.languageEntry + 4) | 0x80000000u); },
                 false},
        Breakage{"data_outside_every_section", [](F &f, const M &m) { Put32(f, m.dataEntry, 0x7FFFFFF0); }, false},
        Breakage{"data_size_huge_is_clamped", [](F &f, const M &m) { Put32(f, m.dataEntry + 4, 0xFFFFFFF0); }, true},
        Breakage{"data_size_too_small_for_a_block", [](F &f, const M &m) { Put32(f, m.dataEntry + 4, 4); }, false}),
    [](const auto &info) { return std::string(info.param.name); });

// The cut falls in every part of the file in turn, from nothing at all to one byte short of the
// whole.
TEST(PeResource, EveryPrefixOfARealFileIsReadSafely)
{
    const auto file = ReadBytes(PeFixture("all_keys", 64));
    ASSERT_FALSE(file.empty());
    for (std::size_t size = 0; size < file.size(); ++size) {
        const std::vector<std::uint8_t> prefix(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size));
        const auto version = FileVersionOf(prefix, 0x0409);
        if (version) {
            // A cut inside the version data may lose the value or shorten it, say to "2.3", but
            // must not yield other text.
            EXPECT_TRUE(std::string("2.3.4.5").starts_with(*version)) << size;
        }
    }
}

}  // namespace
