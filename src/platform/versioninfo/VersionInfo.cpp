#include "platform/versioninfo/VersionInfo.h"

#include "platform/versioninfo/ElfSection.h"
#include "platform/versioninfo/LanguageNames.h"
#include "platform/versioninfo/PeVersionResource.h"
#include "platform/versioninfo/UnicodeText.h"
#include "platform/versioninfo/VersionBlock.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

namespace keskor::platform {

namespace {

// A record's lengths are 16-bit, so no block is longer.
constexpr std::uint64_t kMaxBlockLength = 0xFFFF;
constexpr std::uint32_t kMinBlockLength = 6;

std::uint16_t BlockLength(const std::uint8_t *block)
{
    return static_cast<std::uint16_t>(block[0] | (block[1] << 8));
}

std::optional<FileRange> FindVersionBlock(const RandomAccessBytes &file,
                                          const std::function<std::uint16_t()> &userLanguage)
{
    if (auto pe = FindPeVersionResource(file, userLanguage))
        return pe;
    return FindElfSection(file, kVersionSectionName);
}

// The user's language is asked for only to choose among a PE resource's
// languages: the program's own block (ELF on Linux) is read without loading
// the locale's tables, which the window would otherwise do at start-up.
std::optional<std::vector<std::uint8_t>> ReadBlock(const RandomAccessBytes &file,
                                                   const std::function<std::uint16_t()> &userLanguage)
{
    const auto range = FindVersionBlock(file, userLanguage);
    if (!range || range->size < kMinBlockLength)
        return std::nullopt;
    std::vector<std::uint8_t> block(std::min(range->size, kMaxBlockLength));
    if (!file.ReadAt(range->offset, block))
        return std::nullopt;
    // The root record's length says where the block ends; trust it only as
    // far as the bytes go.
    const std::size_t length = std::min<std::size_t>(BlockLength(block.data()), block.size());
    if (length < kMinBlockLength)
        return std::nullopt;
    block.resize(length);
    block[0] = static_cast<std::uint8_t>(length & 0xFF);
    block[1] = static_cast<std::uint8_t>(length >> 8);
    return block;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadVersionBlock(const RandomAccessBytes &file, std::uint16_t userLanguage)
{
    return ReadBlock(file, [userLanguage] { return userLanguage; });
}

std::uint32_t VersionBufferSize(std::uint32_t blockLength)
{
    return blockLength + 3 * (blockLength / 2) + 4;
}

int GetFileVersionInfoFromSource(const RandomAccessBytes &file, std::uint32_t size, void *data)
{
    if (data == nullptr)
        return 0;
    const auto block = ReadBlock(file, UserLanguageId);
    if (!block)
        return 0;
    const auto length = static_cast<std::uint32_t>(block->size());
    if (size < VersionBufferSize(length))
        return 0;
    auto *out = static_cast<std::uint8_t *>(data);
    std::memcpy(out, block->data(), length);
    std::memset(out + length, 0, VersionBufferSize(length) - length);
    return 1;
}

std::uint32_t GetFileVersionInfoSizeA(const char *filename, std::uint32_t *handle)
{
    if (handle != nullptr)
        *handle = 0;
    if (filename == nullptr)
        return 0;
    const FileSource file(filename);
    if (!file.IsOpen())
        return 0;
    const auto block = ReadBlock(file, UserLanguageId);
    return block ? VersionBufferSize(static_cast<std::uint32_t>(block->size())) : 0;
}

int GetFileVersionInfoA(const char *filename, std::uint32_t /*handle*/, std::uint32_t size, void *data)
{
    if (filename == nullptr)
        return 0;
    const FileSource file(filename);
    return file.IsOpen() ? GetFileVersionInfoFromSource(file, size, data) : 0;
}

int VerQueryValueA(void *block, const char *subBlock, void **value, unsigned *length)
{
    if (length != nullptr)
        *length = 0;
    if (block == nullptr || subBlock == nullptr || value == nullptr)
        return 0;
    auto *bytes = static_cast<std::uint8_t *>(block);
    const std::span<const std::uint8_t> blockBytes(bytes, BlockLength(bytes));

    const std::u16string path = Utf8ToUtf16(subBlock);

    const auto found = QueryVersionBlock(blockBytes, path);
    if (!found)
        return 0;
    if (!found->text) {
        *value = bytes + found->offset;
        if (length != nullptr)
            *length = static_cast<unsigned>(found->size);
        return 1;
    }
    // Each text value gets its own place in the spare room, three bytes for
    // each of its units' two, so copies of different values never overlap.
    const std::string text = VersionTextToUtf8(blockBytes, *found);
    std::uint8_t *copy = bytes + blockBytes.size() + 3 * (found->offset / 2);
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = 0;
    *value = copy;
    if (length != nullptr)
        *length = static_cast<unsigned>(text.size());
    return 1;
}

std::uint32_t VerLanguageNameA(std::uint32_t language, char *name, std::uint32_t size)
{
    const std::string text =
        language <= 0xFFFF ? LanguageDisplayName(static_cast<std::uint16_t>(language)) : std::string();
    if (name != nullptr && size > 0) {
        std::size_t fits = std::min<std::size_t>(text.size(), size - 1);
        // Do not split a UTF-8 sequence: back up over continuation bytes.
        while (fits < text.size() && fits > 0 && (static_cast<unsigned char>(text[fits]) & 0xC0) == 0x80)
            --fits;
        std::memcpy(name, text.data(), fits);
        name[fits] = '\0';
    }
    return static_cast<std::uint32_t>(text.size());
}

}  // namespace keskor::platform
