// Finding the version section in ELF files: hand-built ones of every shape,
// broken ones, and real programs of this build.

#include "platform/versioninfo/ElfSection.h"
#include "platform/process/Process.h"
#include "platform/versioninfo/VersionInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace keskor::platform;

// Checks FindElfSection against ELF images put together in memory, against a sparse file and a
// very long section table, and, outside Windows, against the running test program itself. An
// ElfShape picks class, byte order, section type and numbering scheme; ElfBuilder::Build lays out
// a file from it, and SectionBytes runs the search on the result and hands back the bytes found,
// or nullopt. SectionHeaderAt answers for the layout of the latest Build, so tests that patch
// headers build first and ask for positions afterwards. Two tests put a CountingSource between the
// search and the data to bound how much is read.
struct ElfShape {
    bool is64 = true;
    bool littleEndian = true;
    std::uint32_t sectionType = 1;  // PROGBITS
    bool extendedNumbering = false;
};

// A minimal ELF file: header, the section contents, then the section
// headers: null, ".text", the version section, ".shstrtab".
class ElfBuilder {
public:
    explicit ElfBuilder(ElfShape shape) : shape_(shape) {}

    // Parts follow one another, with the header table last. For a 64-bit file with the 8-byte
    // payload and the name ".keskor_version", the payload starts at 68 and the 33 bytes of names
    // at 76; their end, 109, is rounded up to 112 for the table, and the file has 112 + 4 * 64 =
    // 368 bytes. A builder can be used again, since assign clears what the last call wrote.
    std::vector<std::uint8_t> Build(const std::vector<std::uint8_t> &payload, const std::string &name)
    {
        const std::size_t headerSize = shape_.is64 ? 64 : 52;
        const std::size_t entrySize = shape_.is64 ? 64 : 40;
        // The length 7 must be given, as a plain C string would end at the leading zero byte.
        // Headers name their section by offset into this table: ".text" is at 1, the version
        // section's name at 7 and ".shstrtab" at 7 + name.size() + 1.
        const std::string strings = std::string("\0.text\0", 7) + name + '\0' + ".shstrtab" + '\0';
        const std::size_t textAt = headerSize;
        const std::size_t payloadAt = textAt + 4;
        const std::size_t stringsAt = payloadAt + payload.size();
        tableAt_ = (stringsAt + strings.size() + 7) & ~std::size_t{7};
        bytes_.assign(tableAt_ + 4 * entrySize, 0);

        const std::uint8_t ident[] = {0x7F,
                                      'E',
                                      'L',
                                      'F',
                                      static_cast<std::uint8_t>(shape_.is64 ? 2 : 1),
                                      static_cast<std::uint8_t>(shape_.littleEndian ? 1 : 2),
                                      1};
        std::copy(std::begin(ident), std::end(ident), bytes_.begin());
        std::copy(payload.begin(), payload.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(payloadAt));
        std::copy(strings.begin(), strings.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(stringsAt));

        const std::size_t tail = shape_.is64 ? 0x3A : 0x2E;
        Word(shape_.is64 ? 0x28 : 0x20, tableAt_);
        Put(tail, 2, entrySize);
        // With extended numbering these two fields hold 0 and 0xFFFF, which tell a reader to take
        // the real values, 4 sections and names in section 3, from the null section.
        Put(tail + 2, 2, shape_.extendedNumbering ? 0 : 4);
        Put(tail + 4, 2, shape_.extendedNumbering ? 0xFFFF : 3);
        if (shape_.extendedNumbering) {
            Section(0, 0, 0, 0, 4);  // the null section holds count and index
            // Section does not write the link field, so the index of the string table is put in
            // directly.
            Put(tableAt_ + (shape_.is64 ? 40 : 24), 4, 3);
        }
        Section(1, 1, 1, textAt, 4);
        Section(2, 7, shape_.sectionType, payloadAt, payload.size());
        Section(3, 7 + name.size() + 1, 3, stringsAt, strings.size());
        return bytes_;
    }

    std::size_t SectionHeaderAt(int index) const { return tableAt_ + index * (shape_.is64 ? 64 : 40); }

private:
    // Writes the low bytes of the value in the shape's byte order: 3 in two bytes becomes 3, 0 in
    // a little-endian file and 0, 3 in a big-endian one.
    void Put(std::size_t at, int size, std::uint64_t value)
    {
        for (int i = 0; i < size; ++i) {
            const int shift = 8 * (shape_.littleEndian ? i : size - 1 - i);
            bytes_[at + i] = static_cast<std::uint8_t>(value >> shift);
        }
    }
    void Word(std::size_t at, std::uint64_t value) { Put(at, shape_.is64 ? 8 : 4, value); }

    // Fields not written here keep the zeros from Build. Offset and size sit at different places
    // in the two classes because the flags and the address before them take 8 bytes each in 64-bit
    // files and 4 each in 32-bit ones.
    void Section(int index, std::uint32_t name, std::uint32_t type, std::uint64_t offset, std::uint64_t size)
    {
        const std::size_t at = SectionHeaderAt(index);
        Put(at, 4, name);
        Put(at + 4, 4, type);
        Word(at + (shape_.is64 ? 24 : 16), offset);
        Word(at + (shape_.is64 ? 32 : 20), size);
    }

    ElfShape shape_;
    std::size_t tableAt_ = 0;
    std::vector<std::uint8_t> bytes_;
};

// All bytes differ, so a range that starts one byte off or has the wrong length compares unequal.
const std::vector<std::uint8_t> kPayload{1, 2, 3, 4, 5, 6, 7, 8};

// Not found gives nullopt. A range that is found must also be readable, so one reaching past the
// end of the file fails the test here even before the contents are compared.
std::optional<std::vector<std::uint8_t>> SectionBytes(const std::vector<std::uint8_t> &file)
{
    const std::vector<std::uint8_t> exact(file);
    const MemorySource source(exact);
    const auto range = FindElfSection(source, kVersionSectionName);
    if (!range)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(range->size);
    EXPECT_TRUE(source.ReadAt(range->offset, bytes));
    return bytes;
}

struct ShapeCase {
    const char *name;
    ElfShape shape;
};

// The case's name, so that the test's name reads the same on every run.
void PrintTo(const ShapeCase &c, std::ostream *os)
{
    *os << c.name;
}

class ElfShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ElfShapes, FindsTheSectionByName)
{
    ElfBuilder builder(GetParam().shape);
    EXPECT_EQ(SectionBytes(builder.Build(kPayload, ".keskor_version")), kPayload);
    // One character too few and one too many: a search that compared only the common beginning of
    // the names would accept one of these.
    EXPECT_EQ(SectionBytes(builder.Build(kPayload, ".keskor_versio")), std::nullopt);
    EXPECT_EQ(SectionBytes(builder.Build(kPayload, ".keskor_version2")), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ElfShapes,
                         ::testing::Values(ShapeCase{"elf64_le", {true, true, 1, false}},
                                           ShapeCase{"elf32_le", {false, true, 1, false}},
                                           ShapeCase{"elf64_be", {true, false, 1, false}},
                                           ShapeCase{"elf32_be", {false, false, 1, false}},
                                           ShapeCase{"extended_numbering", {true, true, 1, true}}),
                         [](const auto &info) { return std::string(info.param.name); });

// The header still has the right name, and the payload really lies at its offset, so the type
// alone must rule the section out.
TEST(ElfSection, SectionWithoutFileBytesIsNotFound)
{
    ElfBuilder builder({true, true, 8 /* NOBITS */, false});
    EXPECT_EQ(SectionBytes(builder.Build(kPayload, ".keskor_version")), std::nullopt);
}

TEST(ElfSection, BrokenHeadersAreReadSafely)
{
    struct Case {
        const char *name;
        std::size_t at;  // from the start of the version section's header, or absolute if from the file
        bool fromSection;
        std::vector<std::uint8_t> bytes;
    };
    ElfBuilder builder({true, true, 1, false});
    const auto good = builder.Build(kPayload, ".keskor_version");
    // Positions count from the start of the file: the version section's header is at 112 + 2 * 64
    // = 240, its offset field at 264 and its size field at 272.
    const std::size_t version = builder.SectionHeaderAt(2);
    const std::size_t strings = builder.SectionHeaderAt(3);
    // Several values are picked to slip past a check that adds before it compares. A size of 2^64
    // - 1 at offset 68 wraps to an end of 67, and a table at 0xFFFFFFFFFFFFFFF0 with 256 bytes of
    // headers wraps to an end of 240, both inside the 368-byte file. Cut to 10 bytes, the string
    // table keeps only the first 3 characters of the name at 7.
    const Case cases[] = {
        {"size_past_end", version + 32, false, {0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0}},
        {"size_wraps_around", version + 32, false, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"offset_past_end", version + 24, false, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
        {"name_past_string_table", version, false, {0xFF, 0, 0, 0}},
        {"string_table_cut_short", strings + 32, false, {10, 0, 0, 0, 0, 0, 0, 0}},
        {"string_table_past_end", strings + 24, false, {0xF0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"names_index_out_of_range", 0x3E, false, {9, 0}},
        {"too_many_sections", 0x3C, false, {0xFF, 0xFF}},
        {"table_past_end", 0x28, false, {0xF0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"entry_size_too_small", 0x3A, false, {16, 0}},
        {"entry_size_too_large", 0x3A, false, {65, 0}},
        {"unknown_class", 4, false, {3}},
        {"not_elf", 1, false, {'X'}},
    };
    for (const Case &c : cases) {
        auto file = good;
        std::copy(c.bytes.begin(), c.bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(c.at));
        EXPECT_EQ(SectionBytes(file), std::nullopt) << c.name;
    }
    // The header table ends the file, so even the longest prefix, one byte short, cuts into the
    // last section header and must be refused.
    for (std::size_t size = 0; size < good.size(); ++size) {
        const std::vector<std::uint8_t> prefix(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_EQ(SectionBytes(prefix), std::nullopt) << size;
    }
}

// Counts the reads that reach the bytes underneath.
class CountingSource final : public RandomAccessBytes {
public:
    // Keeps only a reference, so the inner source has to outlive this object.
    explicit CountingSource(const RandomAccessBytes &inner) : inner_(inner) {}
    std::uint64_t Size() const override { return inner_.Size(); }
    int Reads() const { return reads_; }
    std::uint64_t BytesRead() const { return bytes_; }

private:
    bool ReadInside(std::uint64_t offset, std::span<std::uint8_t> out) const override
    {
        // Counted before the inner read, with the size asked for, so a read that fails counts too.
        ++reads_;
        bytes_ += out.size();
        return inner_.ReadAt(offset, out);
    }
    const RandomAccessBytes &inner_;
    // The counters are mutable because ReadInside is const.
    mutable int reads_ = 0;
    mutable std::uint64_t bytes_ = 0;
};

TEST(ElfSection, AFileOfHolesCannotDeclareHugeHeaders)
{
    // 65,536 headers of 65,535 bytes each fit in a sparse 4 GiB file that
    // takes a few KB on disk; reading them would be reading 4 GiB.
    ElfBuilder builder({true, true, 1, false});
    std::vector<std::uint8_t> head = builder.Build(kPayload, ".keskor_version");
    head[0x3A] = 0xFF, head[0x3B] = 0xFF;  // entry size
    head[0x3C] = 0, head[0x3D] = 0;        // the count is in the null section's size
    const std::size_t countAt = builder.SectionHeaderAt(0) + 32;
    // Sets the third byte of a field that was zero, which makes 65,536. The table then ends at 112
    // + 65,536 * 65,535 = 4,294,901,872, still inside 4 GiB, so a check against the file's size
    // does not reject it.
    head[countAt + 2] = 1;  // 0x10000
    const std::string path = ::testing::TempDir() + "keskor-sparse-section-headers.elf";
    {
        // The inner scope closes the stream, so that everything is written before resize_file
        // extends the file.
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char *>(head.data()), static_cast<std::streamsize>(head.size()));
    }
    std::error_code error;
    std::filesystem::resize_file(path, std::uint64_t{1} << 32, error);
    if (error)
        GTEST_SKIP() << "no sparse file here: " << error.message();
    const FileSource file(path);
    const CountingSource counted(file);
    EXPECT_EQ(FindElfSection(counted, kVersionSectionName), std::nullopt);
    // Bytes are limited here, not calls, because a single read of the whole table would pass a
    // limit on calls.
    EXPECT_LE(counted.BytesRead(), 64u * 1024u);
    std::filesystem::remove(path);
}

TEST(ElfSection, ManySectionsAreReadInFewChunks)
{
    // 65,536 sections (extended numbering), the version section last.
    constexpr std::size_t kCount = 0x10000;
    // The version section's name starts at 11, after the zero byte and ".shstrtab" with its own
    // terminator.
    const std::string strings = std::string("\0.shstrtab\0", 11) + ".keskor_version" + '\0';
    const std::size_t stringsAt = 64;
    const std::size_t payloadAt = stringsAt + strings.size();
    const std::size_t tableAt = (payloadAt + kPayload.size() + 7) & ~std::size_t{7};
    std::vector<std::uint8_t> file(tableAt + kCount * 64, 0);
    const auto put = [&](std::size_t at, int size, std::uint64_t value) {
        for (int i = 0; i < size; ++i)
            file[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    const std::uint8_t ident[] = {0x7F, 'E', 'L', 'F', 2, 1, 1};
    std::copy(std::begin(ident), std::end(ident), file.begin());
    std::copy(strings.begin(), strings.end(), file.begin() + static_cast<std::ptrdiff_t>(stringsAt));
    std::copy(kPayload.begin(), kPayload.end(), file.begin() + static_cast<std::ptrdiff_t>(payloadAt));
    put(0x28, 8, tableAt);
    put(0x3A, 2, 64);
    put(0x3C, 2, 0);       // the count is in the null section's size
    put(0x3E, 2, 0xFFFF);  // the string table's index in its link
    put(tableAt + 32, 8, kCount);
    put(tableAt + 40, 4, 1);
    // Only section 1 gets the string table type, 3. Headers never passed to this function stay all
    // zero, as null sections with an empty name.
    const auto section = [&](std::size_t index, std::uint32_t name, std::uint64_t offset, std::uint64_t size) {
        const std::size_t at = tableAt + index * 64;
        put(at, 4, name);
        put(at + 4, 4, index == 1 ? 3 : 1);
        put(at + 24, 8, offset);
        put(at + 32, 8, size);
    };
    section(1, 1, stringsAt, strings.size());
    // In the last place, so the search has to go through the whole table before it finds the name.
    section(kCount - 1, 11, payloadAt, kPayload.size());

    const MemorySource memory(file);
    const CountingSource counted(memory);
    const auto range = FindElfSection(counted, kVersionSectionName);
    ASSERT_TRUE(range);
    EXPECT_EQ(range->offset, payloadAt);
    // The table is 65,536 * 64 bytes = 4 MiB, which is 64 reads of 64 KiB; that leaves 16 for the
    // file header, the null section and the names.
    EXPECT_LE(counted.Reads(), 80) << "one read per header field is far too many";
}

TEST(ElfSection, ProgramsOfThisBuildCarryTheSection)
{
#ifdef _WIN32
    // Windows programs carry the block as their own version resource.
    EXPECT_GT(GetFileVersionInfoSizeA(ProgramPath().c_str(), nullptr), 100u);
#else
    const FileSource self(ProgramPath());
    ASSERT_TRUE(self.IsOpen());
    const auto range = FindElfSection(self, kVersionSectionName);
    ASSERT_TRUE(range);
    // A section that exists but is empty or nearly so fails as well.
    EXPECT_GT(range->size, 100u);
    // A program built without the block has no section, hence no version.
    EXPECT_EQ(GetFileVersionInfoSizeA("/bin/sh", nullptr), 0u);
#endif
}

}  // namespace
