#pragma once

// What every answer of the version reader must satisfy, checked on each fuzz
// input so that a wrong answer fails like a crash does.

#include "platform/versioninfo/VersionInfo.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace keskor::fuzz {

inline void Require(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// A block as ReadVersionBlock hands it out: 6 to 0xFFFF bytes, its own
// length in its first field.
inline void CheckBlock(const std::vector<std::uint8_t> &block)
{
    Require(block.size() >= 6 && block.size() <= 0xFFFF, "block length within 6..0xFFFF");
    Require(static_cast<std::size_t>(block[0] | (block[1] << 8)) == block.size(), "block says its own length");
}

// Looks path up in a buffer laid out as GetFileVersionInfoA lays it out
// (blockLength bytes of block, then the spare room).
inline void CheckQuery(std::vector<std::uint8_t> &buffer, std::uint32_t blockLength, const char *path)
{
    const std::vector<std::uint8_t> before(buffer.begin(), buffer.begin() + blockLength);
    void *value = nullptr;
    unsigned length = 1;
    const int found = keskor::platform::VerQueryValueA(buffer.data(), path, &value, &length);
    Require(std::memcmp(before.data(), buffer.data(), blockLength) == 0, "a lookup leaves the block as it was");
    if (found == 0) {
        Require(length == 0, "nothing found has length 0");
        return;
    }
    const auto *begin = static_cast<const std::uint8_t *>(value);
    const std::uint8_t *end = buffer.data() + buffer.size();
    Require(begin >= buffer.data() && begin <= end && length <= static_cast<std::size_t>(end - begin),
            "a value lies inside the buffer");
    const std::uint8_t *blockEnd = buffer.data() + blockLength;
    if (begin < blockEnd)
        Require(length <= static_cast<std::size_t>(blockEnd - begin), "a binary value lies inside the block");
    else  // a text copy in the spare room
        Require(length < static_cast<std::size_t>(end - begin) && begin[length] == 0, "a text copy ends in NUL");
}

}  // namespace keskor::fuzz
