#pragma once

#include <string>

namespace keskor::platform {

// Full path of the running program file; empty if the system cannot tell.
std::string ProgramPath();

// True when the path names an existing entry that is not a directory
// (a symbolic link is followed to what it names).
bool FileExists(const std::string &path);

}  // namespace keskor::platform
