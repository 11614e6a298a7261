#pragma once
// The help window on Windows: a list of the help file's topics beside the
// text of the chosen one (a system rich edit control, for the bold title and
// the items' hanging indent). It shows what the help engine gives it.

#include <windows.h>

#include "platform/help/HelpEngine.h"

namespace vcl::win32 {

// Runs a help command with the help window, owned by `owner` and made on
// first use, as the engine's display; see
// keskor::platform::help::RunHelpCommand.
bool RunHelpCommand(HWND owner, const keskor::platform::help::HelpRequest &request);

}  // namespace vcl::win32
