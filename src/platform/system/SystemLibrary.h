#pragma once
// Functions of Windows' own libraries that only some commands need (the
// opener behind the About links, the Save As dialog, the help's rich text):
// their libraries are loaded when first asked for, not at start-up, and
// always from the system folder, never from the program's folder or the
// current one, where a file of the same name could stand in for them.

#include <windows.h>

namespace keskor::platform {

// The library `name` (e.g. L"shell32.dll") from the system folder, loaded
// once and kept for the run; nullptr when the system has no such library.
HMODULE SystemLibrary(const wchar_t *name);

// The function `function` of that library, or nullptr where either is missing.
template <typename Function>
Function *SystemFunction(const wchar_t *library, const char *function)
{
    const HMODULE module = SystemLibrary(library);
    if (module == nullptr)
        return nullptr;
    // GetProcAddress hands every function out as FARPROC.
    return reinterpret_cast<Function *>(reinterpret_cast<void *>(GetProcAddress(module, function)));
}

}  // namespace keskor::platform
