/*
 * Answers the same two questions through the Windows ANSI calls, so paths are in the process's
 * ANSI code page.
 */
#include "platform/process/Process.h"

#include <windows.h>

#include <vector>

namespace keskor::platform {

std::string ProgramPath()
{
    // The path may be longer than MAX_PATH: grow the buffer until it fits.
    std::vector<char> path(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        // A cut-off path returns the full buffer size, so only a smaller length is complete. The
        // buffer doubles from 260 and gives up after a try at 33280.
        if (length < path.size())
            return std::string(path.data(), length);
        if (path.size() >= 32768)
            return {};
        path.resize(path.size() * 2);
    }
}

bool FileExists(const std::string &path)
{
    if (path.empty())
        return false;
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace keskor::platform
