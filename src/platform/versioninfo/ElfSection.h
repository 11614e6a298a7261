#pragma once

#include "platform/versioninfo/FileRange.h"
#include "platform/versioninfo/RandomAccessBytes.h"

#include <optional>
#include <string_view>

namespace keskor::platform {

// The section our own programs carry their version block in.
inline constexpr std::string_view kVersionSectionName = ".keskor_version";

// Finds a section by name in a 32- or 64-bit ELF file of either byte order.
// The range returned lies wholly inside the file; a section that occupies no
// file space is not found.
std::optional<FileRange> FindElfSection(const RandomAccessBytes &file, std::string_view name);

}  // namespace keskor::platform
