#pragma once
// Where Help looks for the help file, which is named without a folder.

#include <string>
#include <vector>

namespace keskor::app {

// Beside the program; the data folder installed alongside it (the same
// relative place under any prefix); the data folder the build was
// configured for. Without a program path only the last.
std::vector<std::string> HelpFolders(const std::string &programPath);

}  // namespace keskor::app
