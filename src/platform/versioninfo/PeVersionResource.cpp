/*
 * Finds the version resource of a 32- or 64-bit PE file and returns where its data lies in the
 * file. ReadLayout checks the headers and collects the resource directory's address and the
 * sections; ImageMap uses the sections to turn memory addresses into file offsets. ResourceWalker
 * then descends through type, resource id and language, and ChooseResourceLanguage picks among the
 * languages. A malformed or absent structure on that path yields nothing.
 */
#include "platform/versioninfo/PeVersionResource.h"

#include <algorithm>
#include <array>
#include <vector>

namespace keskor::platform {

namespace {

constexpr bool kLE = true;
constexpr std::uint32_t kHighBit = 0x80000000u;
constexpr std::uint16_t kMagicPe32 = 0x10B;
constexpr std::uint16_t kMagicPe32Plus = 0x20B;
constexpr std::uint32_t kResourceDirectoryIndex = 2;
constexpr std::uint64_t kSectionHeaderSize = 40;
constexpr std::uint64_t kDirectoryHeaderSize = 16;
constexpr std::uint64_t kDirectoryEntrySize = 8;

struct Section {
    std::uint32_t virtualAddress = 0;
    std::uint32_t virtualSize = 0;
    std::uint32_t rawSize = 0;
    std::uint32_t rawOffset = 0;
};

// The file's sections, to turn relative virtual addresses into file offsets.
class ImageMap {
public:
    explicit ImageMap(std::vector<Section> sections) : sections_(std::move(sections)) {}

    // The file range holding [rva, rva + size), clamped to the section's data
    // present in the file; nothing when rva lies in no section's file data.
    std::optional<FileRange> Map(std::uint32_t rva, std::uint64_t size, std::uint64_t fileSize) const
    {
        for (const Section &s : sections_) {
            // The larger of both sizes, so that an address in the zero-filled tail still finds its
            // section and is refused below, not taken for an address outside the image.
            const std::uint64_t span = std::max(s.virtualSize, s.rawSize);
            if (rva < s.virtualAddress || rva - s.virtualAddress >= span)
                continue;
            const std::uint64_t delta = rva - s.virtualAddress;
            if (delta >= s.rawSize)
                return std::nullopt;  // uninitialised part: not in the file
            const std::uint64_t offset = std::uint64_t{s.rawOffset} + delta;
            if (offset >= fileSize)
                return std::nullopt;
            // For a section at 0x1000 with 0x200 raw bytes at file offset 0x400, rva 0x1010 gives
            // delta 0x10, offset 0x410 and at most 0x1F0 bytes, fewer if the file ends sooner.
            const std::uint64_t available = std::min<std::uint64_t>(s.rawSize - delta, fileSize - offset);
            return FileRange{offset, std::min(size, available)};
        }
        return std::nullopt;
    }

private:
    std::vector<Section> sections_;
};

struct DirectoryEntry {
    std::uint32_t name = 0;    // an id, or with the high bit a name's offset
    std::uint32_t target = 0;  // with the high bit a subdirectory, else a data entry
};

// Reads the resource tree, whose directory and entry offsets count from the resource root. It
// holds references to the file and the map, so both must outlive it.
class ResourceWalker {
public:
    ResourceWalker(const RandomAccessBytes &file, const ImageMap &map, std::uint32_t rootRva)
        : file_(file), map_(map), rootRva_(rootRva)
    {}

    // The id entries of the directory at offset (from the resource root).
    std::optional<std::vector<DirectoryEntry>> IdEntries(std::uint32_t offset) const
    {
        std::array<std::uint8_t, kDirectoryHeaderSize> header{};
        if (!Read(offset, header))
            return std::nullopt;
        const std::uint32_t named = header[12] | (header[13] << 8);
        const std::uint32_t ids = header[14] | (header[15] << 8);
        // The count is a 16-bit field, so this buffer stays below 512 KiB whatever the file
        // claims.
        std::vector<std::uint8_t> raw(ids * kDirectoryEntrySize);
        // Named entries come before the id entries and are skipped: with one named entry in the
        // directory at offset 0, the ids start at 16 + 8 = 24.
        const std::uint64_t first = std::uint64_t{offset} + kDirectoryHeaderSize + named * kDirectoryEntrySize;
        if (first > 0xFFFFFFFFu || !Read(static_cast<std::uint32_t>(first), raw))
            return std::nullopt;
        std::vector<DirectoryEntry> entries(ids);
        for (std::size_t i = 0; i < ids; ++i) {
            const std::uint8_t *p = raw.data() + i * kDirectoryEntrySize;
            entries[i].name = Le32(p);
            entries[i].target = Le32(p + 4);
        }
        return entries;
    }

    // The subdirectory that the entry with the given id leads to.
    std::optional<std::uint32_t> Subdirectory(std::uint32_t directory, std::uint16_t id) const
    {
        const auto entries = IdEntries(directory);
        if (!entries)
            return std::nullopt;
        for (const DirectoryEntry &e : *entries) {
            // The first entry with the id decides. Its target must carry the high bit, which is
            // then removed: 0x80000018 leads to offset 0x18, while a plain 0x18 is a data entry
            // and gives nothing.
            if (e.name == id)
                return (e.target & kHighBit) ? std::optional(e.target & ~kHighBit) : std::nullopt;
        }
        return std::nullopt;
    }

    // The file range of the data that a data entry describes.
    std::optional<FileRange> Data(std::uint32_t entryOffset) const
    {
        std::array<std::uint8_t, 16> entry{};
        if (!Read(entryOffset, entry))
            return std::nullopt;
        // Unlike the tree's offsets, the data's address is relative to the image, so it is mapped
        // without adding the root. The range may come out shorter than the entry's size where the
        // section or file ends early.
        return map_.Map(Le32(entry.data()), Le32(entry.data() + 4), file_.Size());
    }

private:
    static std::uint32_t Le32(const std::uint8_t *p)
    {
        // The top byte is widened first, because shifting it as a signed int could overflow.
        return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24);
    }

    bool Read(std::uint32_t offset, std::span<std::uint8_t> out) const
    {
        // Added in 64 bits, so a large offset is refused instead of wrapping round to a low
        // address.
        const std::uint64_t rva = std::uint64_t{rootRva_} + offset;
        if (rva > 0xFFFFFFFFu)
            return false;
        const auto range = map_.Map(static_cast<std::uint32_t>(rva), out.size(), file_.Size());
        // Map may shorten a range; a partly present structure counts as unreadable.
        return range && range->size == out.size() && file_.ReadAt(range->offset, out);
    }

    const RandomAccessBytes &file_;
    const ImageMap &map_;
    std::uint32_t rootRva_;
};

struct PeLayout {
    std::uint32_t resourceRva = 0;
    std::vector<Section> sections;
};

std::optional<PeLayout> ReadLayout(const RandomAccessBytes &file)
{
    std::uint16_t mz = 0;
    std::uint32_t peOffset = 0;
    if (!file.ReadU16(0, kLE, mz) || mz != 0x5A4D || !file.ReadU32(0x3C, kLE, peOffset))
        return std::nullopt;
    std::uint32_t signature = 0;
    if (!file.ReadU32(peOffset, kLE, signature) || signature != 0x00004550)
        return std::nullopt;
    const std::uint64_t coff = std::uint64_t{peOffset} + 4;
    std::uint16_t sectionCount = 0, optionalSize = 0, magic = 0;
    if (!file.ReadU16(coff + 2, kLE, sectionCount) || !file.ReadU16(coff + 16, kLE, optionalSize))
        return std::nullopt;
    const std::uint64_t optional = coff + 20;
    if (!file.ReadU16(optional, kLE, magic))
        return std::nullopt;
    std::uint64_t countField = 0;
    if (magic == kMagicPe32)
        countField = 92;
    else if (magic == kMagicPe32Plus)
        countField = 108;
    else
        return std::nullopt;
    // The directories follow their count, 8 bytes each: the resource one is at 92 + 4 + 16 = 112
    // in PE32 and at 128 in PE32+. The optional header must reach 8 bytes beyond that.
    const std::uint64_t resourceField = countField + 4 + kResourceDirectoryIndex * 8;
    std::uint32_t directoryCount = 0;
    PeLayout layout;
    if (optionalSize < resourceField + 8 || !file.ReadU32(optional + countField, kLE, directoryCount) ||
        directoryCount <= kResourceDirectoryIndex || !file.ReadU32(optional + resourceField, kLE, layout.resourceRva) ||
        layout.resourceRva == 0)
        return std::nullopt;

    std::vector<std::uint8_t> table(sectionCount * kSectionHeaderSize);
    // The section table starts where the optional header ends by its own stated size, not by the
    // format's usual one.
    if (!file.ReadAt(optional + optionalSize, table))
        return std::nullopt;
    layout.sections.resize(sectionCount);
    for (std::size_t i = 0; i < sectionCount; ++i) {
        const MemorySource header{
            std::span<const std::uint8_t>(table).subspan(i * kSectionHeaderSize, kSectionHeaderSize)};
        Section &s = layout.sections[i];
        // These results need no check: each header is a full 40 bytes and the last field read ends
        // at byte 24.
        header.ReadU32(8, kLE, s.virtualSize);
        header.ReadU32(12, kLE, s.virtualAddress);
        header.ReadU32(16, kLE, s.rawSize);
        header.ReadU32(20, kLE, s.rawOffset);
    }
    return layout;
}

}  // namespace

// Returns an index into the list, not a language. The exact language comes first, then its primary
// part alone (0x0C07 gives 0x0007), then the fixed fallbacks in order; if none is present, the
// first entry is taken. Only an empty list gives nothing.
std::optional<std::size_t> ChooseResourceLanguage(std::span<const std::uint16_t> available, std::uint16_t userLanguage)
{
    if (available.empty())
        return std::nullopt;
    const std::uint16_t primaryOnly = userLanguage & 0x03FF;
    const std::uint16_t preferred[] = {userLanguage, primaryOnly, 0x0000, 0x0400, 0x0800, kLanguageEnglishUS};
    for (const std::uint16_t language : preferred) {
        const auto it = std::find(available.begin(), available.end(), language);
        if (it != available.end())
            return static_cast<std::size_t>(it - available.begin());
    }
    return 0;
}

std::optional<FileRange> FindPeVersionResource(const RandomAccessBytes &file, std::uint16_t userLanguage)
{
    return FindPeVersionResource(file, [userLanguage] { return userLanguage; });
}

std::optional<FileRange> FindPeVersionResource(const RandomAccessBytes &file,
                                               const std::function<std::uint16_t()> &userLanguage)
{
    const auto layout = ReadLayout(file);
    if (!layout)
        return std::nullopt;
    const ImageMap map(layout->sections);
    const ResourceWalker walker(file, map, layout->resourceRva);

    const auto names = walker.Subdirectory(0, kResourceTypeVersion);
    const auto languages = names ? walker.Subdirectory(*names, kVersionResourceId) : std::nullopt;
    const auto entries = languages ? walker.IdEntries(*languages) : std::nullopt;
    if (!entries)
        return std::nullopt;

    // Both lists grow together, so the index chosen among the ids also picks the matching target.
    std::vector<std::uint16_t> ids;
    std::vector<std::uint32_t> targets;
    for (const DirectoryEntry &e : *entries) {
        if (e.target & kHighBit)
            continue;  // a fourth level: not a data entry
        ids.push_back(static_cast<std::uint16_t>(e.name));
        targets.push_back(e.target);
    }
    // The user's language is asked for only here, so a file without a readable version resource
    // never causes the call.
    const auto chosen = ChooseResourceLanguage(ids, userLanguage());
    if (!chosen)
        return std::nullopt;
    return walker.Data(targets[*chosen]);
}

}  // namespace keskor::platform
