#pragma once

#include "platform/versioninfo/FileRange.h"
#include "platform/versioninfo/RandomAccessBytes.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace keskor::platform {

inline constexpr std::uint16_t kResourceTypeVersion = 16;
inline constexpr std::uint16_t kVersionResourceId = 1;
inline constexpr std::uint16_t kLanguageEnglishUS = 0x0409;

// Picks one of the languages a resource exists in, as the Windows resource
// loader does for a user of userLanguage: the exact language, else a neutral
// one (the user's primary language without sublanguage, then the neutral
// ids), else US English, else the first. Returns an index into available, or
// nothing when available is empty.
std::optional<std::size_t> ChooseResourceLanguage(std::span<const std::uint16_t> available, std::uint16_t userLanguage);

// Finds the version resource (type 16, id 1) of a PE32 or PE32+ file by
// walking its resource directory. Every offset is checked against the file;
// the walk is exactly three levels deep, so no chain in the file can make it
// loop. The range returned lies wholly inside the file.
std::optional<FileRange> FindPeVersionResource(const RandomAccessBytes &file, std::uint16_t userLanguage);
// The same, asking for the user's language only once a version resource
// has been found to choose among (finding it costs the locale's tables).
std::optional<FileRange> FindPeVersionResource(const RandomAccessBytes &file,
                                               const std::function<std::uint16_t()> &userLanguage);

}  // namespace keskor::platform
