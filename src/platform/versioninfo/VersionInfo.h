#pragma once

// Stand-ins for the Windows version-information functions, over real files:
// PE32 and PE32+ programs and libraries (their version resource) and ELF
// programs (the version block in their own section, see ElfSection.h).
// Text in and out is 8-bit text in the user's code page, which on Linux is
// UTF-8.

#include "platform/versioninfo/RandomAccessBytes.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace keskor::platform {

// The version block of a PE or ELF file, its length clamped to the bytes
// actually present; nothing when the file has none. userLanguage chooses
// among the languages of a PE version resource.
std::optional<std::vector<std::uint8_t>> ReadVersionBlock(const RandomAccessBytes &file, std::uint16_t userLanguage);

// Bytes that GetFileVersionInfoA needs for a block of blockLength bytes: the
// block itself, then room for the 8-bit copies of its text values that
// VerQueryValueA makes (a UTF-16 unit becomes at most 3 UTF-8 bytes).
std::uint32_t VersionBufferSize(std::uint32_t blockLength);

// Size of the buffer that GetFileVersionInfoA needs for the file, 0 when the
// file cannot be read or has no version block. handle, when given, is set to 0.
std::uint32_t GetFileVersionInfoSizeA(const char *filename, std::uint32_t *handle);

// Reads the file's version block into data (size bytes). Nonzero when data
// then holds the whole block; 0, with data untouched, when the file has none
// or size is smaller than GetFileVersionInfoSizeA asked for. handle is unused.
int GetFileVersionInfoA(const char *filename, std::uint32_t handle, std::uint32_t size, void *data);

// Same as GetFileVersionInfoA over any byte source (for tests and tools).
int GetFileVersionInfoFromSource(const RandomAccessBytes &file, std::uint32_t size, void *data);

// Looks subBlock up in a buffer filled by GetFileVersionInfoA. Nonzero when
// found: *value then points into block, at the binary value, or for a text
// value at its NUL-terminated UTF-8 copy, which is written into block's
// spare room (so block is not const, unlike the Windows declaration).
// *length is the value's size in bytes, for text without the NUL.
int VerQueryValueA(void *block, const char *subBlock, void **value, unsigned *length);

// Writes the English display name of the language into name (size bytes,
// NUL-terminated, cut at a character boundary when it does not fit).
// Returns the full name's length in bytes without the NUL; 0, with an empty
// name, for a language without a known name.
std::uint32_t VerLanguageNameA(std::uint32_t language, char *name, std::uint32_t size);

}  // namespace keskor::platform
