#include "platform/versioninfo/ElfSection.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <vector>

namespace keskor::platform {

namespace {

constexpr std::uint32_t kSectionNoBits = 8;
constexpr std::uint16_t kExtendedIndex = 0xFFFF;
// More sections than any real program has; a count above it is a broken file.
constexpr std::uint64_t kMaxSections = 0x10000;
// The section headers are read this many bytes at a time, and a string table
// up to this size at once, so a file with many sections costs few reads.
constexpr std::size_t kChunkBytes = 64 * 1024;

struct ElfShape {
    bool is64 = false;
    bool littleEndian = true;
};

struct SectionHeader {
    std::uint32_t name = 0;
    std::uint32_t type = 0;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    std::uint32_t link = 0;
};

class ElfReader {
public:
    ElfReader(const RandomAccessBytes &file, ElfShape shape) : file_(file), shape_(shape) {}

    bool Word(std::uint64_t at, std::uint64_t &value) const
    {
        if (shape_.is64)
            return file_.ReadU64(at, shape_.littleEndian, value);
        std::uint32_t narrow = 0;
        if (!file_.ReadU32(at, shape_.littleEndian, narrow))
            return false;
        value = narrow;
        return true;
    }
    bool U32(std::uint64_t at, std::uint32_t &value) const { return file_.ReadU32(at, shape_.littleEndian, value); }
    bool U16(std::uint64_t at, std::uint16_t &value) const { return file_.ReadU16(at, shape_.littleEndian, value); }

    bool Header(std::uint64_t at, SectionHeader &h) const
    {
        // Field places of Elf32_Shdr and Elf64_Shdr.
        const std::uint64_t offsetAt = shape_.is64 ? 24 : 16;
        const std::uint64_t sizeAt = shape_.is64 ? 32 : 20;
        const std::uint64_t linkAt = shape_.is64 ? 40 : 24;
        return U32(at, h.name) && U32(at + 4, h.type) && Word(at + offsetAt, h.offset) && Word(at + sizeAt, h.size) &&
               U32(at + linkAt, h.link);
    }

private:
    const RandomAccessBytes &file_;
    ElfShape shape_;
};

// The section-name string table: held in memory when it is small enough (as
// in every real program), else each name is read on its own.
class SectionNames {
public:
    SectionNames(const RandomAccessBytes &file, const SectionHeader &strings) : file_(file), strings_(strings)
    {
        if (strings.type == kSectionNoBits || strings.size > kChunkBytes || strings.offset > file.Size() ||
            strings.size > file.Size() - strings.offset)
            return;
        held_.resize(static_cast<std::size_t>(strings.size));
        if (!file.ReadAt(strings.offset, held_))
            held_.clear();
        else
            inMemory_ = true;
    }

    bool Matches(std::uint32_t nameOffset, std::string_view name) const
    {
        if (strings_.type == kSectionNoBits || nameOffset >= strings_.size ||
            strings_.size - nameOffset < name.size() + 1)
            return false;
        if (inMemory_)
            return Same(std::span<const std::uint8_t>(held_).subspan(nameOffset, name.size() + 1), name);
        std::array<std::uint8_t, 64> buffer{};
        if (name.size() + 1 > buffer.size())
            return false;
        const std::span<std::uint8_t> text(buffer.data(), name.size() + 1);
        if (strings_.offset > UINT64_MAX - nameOffset || !file_.ReadAt(strings_.offset + nameOffset, text))
            return false;
        return Same(text, name);
    }

private:
    static bool Same(std::span<const std::uint8_t> text, std::string_view name)
    {
        return std::memcmp(text.data(), name.data(), name.size()) == 0 && text[name.size()] == 0;
    }

    const RandomAccessBytes &file_;
    SectionHeader strings_;
    std::vector<std::uint8_t> held_;
    bool inMemory_ = false;
};

}  // namespace

std::optional<FileRange> FindElfSection(const RandomAccessBytes &file, std::string_view name)
{
    std::array<std::uint8_t, 6> ident{};
    if (!file.ReadAt(0, ident) || ident[0] != 0x7F || ident[1] != 'E' || ident[2] != 'L' || ident[3] != 'F')
        return std::nullopt;
    if ((ident[4] != 1 && ident[4] != 2) || (ident[5] != 1 && ident[5] != 2))
        return std::nullopt;
    const ElfShape shape{ident[4] == 2, ident[5] == 1};
    const ElfReader elf(file, shape);

    // Field places of Elf32_Ehdr and Elf64_Ehdr.
    std::uint64_t tableOffset = 0;
    std::uint16_t entrySize = 0, count16 = 0, namesIndex16 = 0;
    const std::uint64_t tail = shape.is64 ? 0x3A : 0x2E;
    if (!elf.Word(shape.is64 ? 0x28 : 0x20, tableOffset) || !elf.U16(tail, entrySize) || !elf.U16(tail + 2, count16) ||
        !elf.U16(tail + 4, namesIndex16))
        return std::nullopt;
    // Every section header has the format's size; a larger one would only
    // make each header cost more to read.
    const std::uint16_t formatEntry = shape.is64 ? 64 : 40;
    if (tableOffset == 0 || entrySize != formatEntry)
        return std::nullopt;

    // Files with very many sections keep the real count and string-table
    // index in the first section header.
    SectionHeader first;
    if (!elf.Header(tableOffset, first))
        return std::nullopt;
    const std::uint64_t count = count16 != 0 ? count16 : first.size;
    const std::uint64_t namesIndex = namesIndex16 == kExtendedIndex ? first.link : namesIndex16;
    if (count == 0 || count > kMaxSections || namesIndex >= count)
        return std::nullopt;
    if (tableOffset > file.Size() || count * entrySize > file.Size() - tableOffset)
        return std::nullopt;

    SectionHeader strings;
    if (!elf.Header(tableOffset + namesIndex * entrySize, strings))
        return std::nullopt;
    const SectionNames names(file, strings);
    // Whole headers at a time; the table lies inside the file (checked above).
    const std::uint64_t perChunk = std::max<std::uint64_t>(1, kChunkBytes / entrySize);
    std::vector<std::uint8_t> chunk;
    for (std::uint64_t start = 1; start < count; start += perChunk) {
        const std::uint64_t inChunk = std::min(perChunk, count - start);
        chunk.resize(static_cast<std::size_t>(inChunk * entrySize));
        if (!file.ReadAt(tableOffset + start * entrySize, chunk))
            return std::nullopt;
        const MemorySource headers(chunk);
        const ElfReader table(headers, shape);
        for (std::uint64_t i = 0; i < inChunk; ++i) {
            SectionHeader section;
            if (!table.Header(i * entrySize, section))
                return std::nullopt;
            if (!names.Matches(section.name, name))
                continue;
            if (section.type == kSectionNoBits || section.offset > file.Size() ||
                section.size > file.Size() - section.offset)
                return std::nullopt;
            return FileRange{section.offset, section.size};
        }
    }
    return std::nullopt;
}

}  // namespace keskor::platform
