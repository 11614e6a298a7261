// The program's version functions on Windows are the system's own, from
// version.dll; the reader in this folder serves the tools that must read
// every file alike on all systems.
#include "platform/versioninfo/VersionInfo.h"

#include <windows.h>

namespace keskor::platform {

std::uint32_t GetFileVersionInfoSizeA(const char *filename, std::uint32_t *handle)
{
    DWORD unused = 0;
    const DWORD size = ::GetFileVersionInfoSizeA(filename, &unused);
    if (handle != nullptr)
        *handle = unused;
    return size;
}

int GetFileVersionInfoA(const char *filename, std::uint32_t handle, std::uint32_t size, void *data)
{
    return ::GetFileVersionInfoA(filename, handle, size, data);
}

int VerQueryValueA(void *block, const char *subBlock, void **value, unsigned *length)
{
    UINT found = 0;
    const BOOL ok = ::VerQueryValueA(block, subBlock, value, &found);
    if (length != nullptr)
        *length = found;
    return ok;
}

std::uint32_t VerLanguageNameA(std::uint32_t language, char *name, std::uint32_t size)
{
    return ::VerLanguageNameA(language, name, size);
}

}  // namespace keskor::platform
