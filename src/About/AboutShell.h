#pragma once
// The About window's links as the shell sees them: the shell call with its
// window handle and result, kept out of About.h so that the window's users
// (and the main window) see none of the platform's shell types.

#include <functional>
#include <vector>

#include "About/About.h"
#include "platform/shell/ShellExecute.h"

struct TfrmAbout::LinkShell {
    // Hands a link over and returns at once, its answer asked for later.
    using ShellExecuteFunction =
        std::function<keskor::platform::PendingOpen(keskor::platform::HWND, const char *verb, const char *file,
                                                    const char *parameters, const char *directory, int showCommand)>;
    ShellExecuteFunction ShellExecute;
    std::vector<keskor::platform::PendingOpen> openings;  // handed over, not answered yet
};
