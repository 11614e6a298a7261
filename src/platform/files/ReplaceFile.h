#pragma once
// Writing a whole file so that a failure never leaves half of it.

#include <string>
#include <string_view>

namespace keskor::platform::files {

// Writes `bytes` as the file at `path` (UTF-8): into a new temporary file
// beside it, which then takes the file's name, replacing any file there.
// On a failure the file at `path` is as it was and the temporary is gone.
// Returns an empty string, or why it failed (the system's words).
std::string ReplaceFile(const std::string &path, std::string_view bytes);

}  // namespace keskor::platform::files
