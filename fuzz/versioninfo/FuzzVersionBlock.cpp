// Fuzz target: arbitrary bytes as a version block, looked up through
// VerQueryValueA in a buffer laid out as GetFileVersionInfoA lays it out.

#include "QueryInvariants.h"
#include "platform/versioninfo/VersionInfo.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace keskor::platform;
    if (size < 6 || size > 0xFFFF)
        return 0;
    // The block's first field is its length; make it agree with the input,
    // as GetFileVersionInfoA does.
    const auto length = static_cast<std::uint32_t>(size);
    std::vector<std::uint8_t> buffer(VersionBufferSize(length));
    std::memcpy(buffer.data(), data, size);
    buffer[0] = static_cast<std::uint8_t>(length & 0xFF);
    buffer[1] = static_cast<std::uint8_t>(length >> 8);

    static const char *const kPaths[] = {
        "\\",
        "\\VarFileInfo\\Translation",
        "StringFileInfo\\040904E4\\FileVersion",
        "StringFileInfo\\040904E4\\CompanyName",
        "\\StringFileInfo\\0407FDE9\\Comments",
        "a\\b\\c\\d\\e\\f",
    };
    for (const char *path : kPaths)
        keskor::fuzz::CheckQuery(buffer, length, path);
    return 0;
}
