#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace keskor::platform {

// A value found in a version block (VS_VERSIONINFO): where its bytes lie in
// the block and whether the record marks it as text (UTF-16 units).
struct BlockValue {
    std::size_t offset = 0;
    std::size_t size = 0;  // in bytes, never reaching past the record
    bool text = false;
};

// Looks a path up in a version block, the way the Windows version functions
// read one: components separated by backslashes (empty ones skipped, so a
// leading backslash is optional), each compared with a child's key without
// regard to case, the first match winning. An empty path, or "\", names the
// root's own value (the fixed part). Nothing outside block is read, nor
// anything of a record beyond its own length.
std::optional<BlockValue> QueryVersionBlock(std::span<const std::uint8_t> block, std::u16string_view path);

// The text of a text value up to its first NUL, as UTF-8; broken UTF-16
// becomes U+FFFD. At most 3 bytes per UTF-16 unit.
std::string VersionTextToUtf8(std::span<const std::uint8_t> block, const BlockValue &value);

}  // namespace keskor::platform
