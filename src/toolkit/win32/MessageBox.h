#pragma once
// The layer's one message box: the system's, placed where it is asked for.

#include <string>

namespace vcl::win32 {

// A modal box with the stop icon and one OK button; every window of the
// program waits meanwhile. A negative coordinate keeps the screen-centred
// value.
void RunMessageBox(const std::string &caption, const std::string &text, int x, int y);

}  // namespace vcl::win32
