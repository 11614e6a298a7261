/*
 * Answers two questions about files on Linux, reporting failure as an empty path or false and
 * never as an error code.
 */
#include "platform/process/Process.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace keskor::platform {

std::string ProgramPath()
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

bool FileExists(const std::string &path)
{
    if (path.empty())
        return false;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return false;
    // Devices, sockets and pipes count as files here; a dangling link has already failed in stat.
    return !S_ISDIR(info.st_mode);
}

}  // namespace keskor::platform
