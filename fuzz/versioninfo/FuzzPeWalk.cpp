// Fuzz target: a whole file (PE or ELF) through the search for its version
// block and the lookups the component makes in it.

#include "QueryInvariants.h"
#include "platform/versioninfo/LanguageNames.h"
#include "platform/versioninfo/RandomAccessBytes.h"
#include "platform/versioninfo/VersionBlock.h"
#include "platform/versioninfo/VersionInfo.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

// The steps build on each other: lookups in the file, then a read that must be refused, then one
// into the same buffer that must succeed, and last the queries, which need the filled buffer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace keskor::platform;
    using keskor::fuzz::Require;
    const MemorySource file({data, size});
    for (const std::uint16_t language : {std::uint16_t{0x0409}, std::uint16_t{0x0407}, std::uint16_t{0x281A}}) {
        if (const auto block = ReadVersionBlock(file, language))
            keskor::fuzz::CheckBlock(*block);
    }

    // The stand-in for GetFileVersionInfoA reads the user's language's block.
    const auto block = ReadVersionBlock(file, UserLanguageId());
    // The pattern makes any write by the refused read visible; in a zeroed buffer, written zeros
    // would go unseen. Without a block any size must be refused, so 64 bytes will do.
    std::vector<std::uint8_t> buffer(block ? VersionBufferSize(static_cast<std::uint32_t>(block->size())) : 64, 0xA5);
    const std::vector<std::uint8_t> untouched = buffer;
    const auto blockLength = static_cast<std::uint32_t>(block ? block->size() : 0);
    // With a block the size is one byte short, 199 where 200 are asked for. Without one the full
    // size is given, so that only the missing block can be the reason for refusal.
    const auto shortSize = static_cast<std::uint32_t>(block ? buffer.size() - 1 : buffer.size());
    Require(GetFileVersionInfoFromSource(file, shortSize, buffer.data()) == 0,
            "no block, or too small a buffer, is refused");
    Require(buffer == untouched, "a refused read leaves the buffer untouched");
    if (!block)
        return 0;
    Require(GetFileVersionInfoFromSource(file, static_cast<std::uint32_t>(buffer.size()), buffer.data()) != 0,
            "a buffer of the asked size is filled");
    Require(std::equal(block->begin(), block->end(), buffer.begin()), "the buffer starts with the block");
    // The buffer held the pattern until the successful read, so zeros after the block can only
    // have been written by that read.
    Require(std::all_of(buffer.begin() + blockLength, buffer.end(), [](std::uint8_t b) { return b == 0; }),
            "the spare room starts zeroed");
    // The paths come with and without a leading backslash, and a file may well lack what they
    // name.
    for (const char *path : {"\\", "\\VarFileInfo\\Translation", "StringFileInfo\\040904E4\\FileVersion"})
        keskor::fuzz::CheckQuery(buffer, blockLength, path);
    return 0;
}
