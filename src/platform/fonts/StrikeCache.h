#pragma once
// Converted strikes kept on disk between runs. Converting the window font's
// strikes to PCF is a good part of the window's start-up; reading back the
// result of an earlier run costs next to nothing.
//
// A cache file is checked before use: it must be whole (its own length and
// hash), made from the same source file (its size, modification time and a
// hash of its bytes), by this version of the conversion, for the strike
// asked for, and hold a PCF font. Anything else is converted anew and the
// file replaced. A folder that cannot be written only costs the conversion.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/fonts/WindowsBitmapFont.h"

namespace keskor::platform {

// What a cached strike must have been made from.
struct FontSource {
    std::string name;           // the file's name without its folder and extension, names the cache files
    std::uint64_t size = 0;     // bytes
    std::int64_t modified = 0;  // nanoseconds since the epoch
    std::uint64_t hash = 0;     // of the bytes, FontBytesHash
};

// The source as read from PATH, with BYTES the contents read from it.
FontSource DescribeFontSource(const std::string &path, std::span<const unsigned char> bytes);

// A name (16 hexadecimal digits) for the state of the font file at PATH, as
// far as its size, modification time and identity on its file system tell,
// and for this version of the conversion: it changes when any of them does.
// Empty unless PATH is a regular file. Costs no read of the file.
std::string FontFileStamp(const std::string &path);

// A 64-bit hash of the bytes: tells a damaged or different file apart, not
// made to withstand one crafted to collide.
std::uint64_t FontBytesHash(std::span<const unsigned char> bytes);

// The user's cache folder for fonts: $XDG_CACHE_HOME/keskor/fonts, else
// $HOME/.cache/keskor/fonts; empty (no cache) when neither names an
// absolute folder.
std::filesystem::path FontCacheFolder();

// BitmapFontToPcf(file, only), each strike taken from FOLDER when a cache
// file there was made from SOURCE, the others converted from FILE and
// stored. No folder, or no strike named: as BitmapFontToPcf, uncached.
std::vector<PcfFont> CachedBitmapFontToPcf(const std::filesystem::path &folder, const FontSource &source,
                                           std::span<const unsigned char> file, std::span<const StrikeKey> only);

}  // namespace keskor::platform
