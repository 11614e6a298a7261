#pragma once
// The help engine of the Windows program: the help file's topic as text in
// a help window owned by the main window.

#include <windows.h>

#include <string>
#include <vector>

namespace vcl::win32 {

inline constexpr unsigned kHelpContext = 1;   // data: the topic's context number
inline constexpr unsigned kHelpQuit = 2;      // closes the help window
inline constexpr unsigned kHelpContents = 3;  // the first topic

// Runs a help command. A file named without a folder is looked for in each
// of `folders` in turn. The help window (made on first use) shows the topic,
// or a message when the file or topic cannot be shown. True when the topic
// is shown (or, for kHelpQuit, the window is closed).
bool WinHelp(HWND owner, const std::string &file, unsigned command, unsigned long data,
             const std::vector<std::string> &folders, const std::string &windowTitle);

// The topic's text as the window shows it: its title, then its paragraphs
// and bulleted items, lines ending in CR LF.
std::string HelpText(const std::string &fileText, unsigned long context, std::string &title);

}  // namespace vcl::win32
