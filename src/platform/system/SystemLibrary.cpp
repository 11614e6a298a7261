#include "platform/system/SystemLibrary.h"

#include <string>

namespace keskor::platform {

HMODULE SystemLibrary(const wchar_t *name)
{
    // Already loaded (by the program or by a library it uses): that one.
    if (const HMODULE loaded = GetModuleHandleW(name))
        return loaded;
    std::wstring path(MAX_PATH, L'\0');
    UINT length = GetSystemDirectoryW(path.data(), static_cast<UINT>(path.size()));
    if (length >= path.size()) {
        path.resize(length);
        length = GetSystemDirectoryW(path.data(), static_cast<UINT>(path.size()));
    }
    if (length == 0 || length >= path.size())
        return nullptr;
    path.resize(length);
    path += L'\\';
    path += name;
    // A library loaded this way stays for the run: the program keeps using
    // what it found there until it ends.
    return LoadLibraryW(path.c_str());
}

}  // namespace keskor::platform
