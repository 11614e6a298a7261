#pragma once
// The help engine: opens a help file in a help window owned by a program
// window.

#include <string>
#include <vector>

class QWidget;

namespace keskor::platform {

inline constexpr unsigned kHelpContext = 1;   // data: the topic's context number
inline constexpr unsigned kHelpQuit = 2;      // closes the help window
inline constexpr unsigned kHelpContents = 3;  // the first topic

// Runs a help command. A file named without a directory is looked for in
// each of `directories` in turn. The owner's help window (made on first use)
// shows the topic, or a message when the file or topic cannot be shown.
// True when the topic is shown (or, for kHelpQuit, the window is closed).
// The window is titled with the help file's own title, or `windowTitle`
// when the file gives none or cannot be shown.
bool WinHelp(QWidget *owner, const std::string &file, unsigned command, unsigned long data,
             const std::vector<std::string> &directories, const std::string &windowTitle = "Help");

// The first of `directories` holding `file`; `file` itself when it names a
// directory; "" when none holds it.
std::string FindHelpFile(const std::string &file, const std::vector<std::string> &directories);

}  // namespace keskor::platform
