#pragma once
// The toolkit speaks UTF-8; the system's wide functions take UTF-16.

#include <windows.h>

#include <string>

namespace vcl::win32 {

std::wstring Widen(const std::string &text);
std::string Narrow(const std::wstring &text);

// A window's text as UTF-8.
std::string WindowText(HWND window);
void SetWindowText(HWND window, const std::string &text);

}  // namespace vcl::win32
