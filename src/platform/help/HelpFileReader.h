#pragma once
// Reads a help file from disk with the size limit of the format, without any
// window.

#include <string>

#include "HelpFile.h"

namespace keskor::platform::help {

// The parsed file, or why it cannot be used: it is missing, unreadable, not a
// regular file, or larger than kMaxFileSize (refused before it is read, and
// never read past the limit if it grows meanwhile).
ParseResult ReadHelpFile(const std::string &path);

}  // namespace keskor::platform::help
