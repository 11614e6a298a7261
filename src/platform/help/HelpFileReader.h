#pragma once
// Reads a help file from disk within the size limit of the format, without
// any window.

#include <string>
#include <variant>

#include "platform/help/HelpFile.h"

namespace keskor::platform::help {

// Why a help file's bytes could not be had.
struct ReadFailure {
    enum class Kind {
        Missing,     // nothing by that name
        Directory,   // a folder by that name
        Fifo,        // a named pipe by that name
        NotAFile,    // another kind of thing: a device, a socket
        Unreadable,  // a file that cannot be opened or read
        TooLarge,    // a file larger than kMaxFileSize
    };
    Kind kind = Kind::Missing;
    std::string reason;  // the system's words, for Unreadable
};

// The file's bytes, or why there are none.
using ReadResult = std::variant<std::string, ReadFailure>;

// Reads the file at `path` (UTF-8). A file over the limit is refused before
// it is read, and never read past the limit if it grows meanwhile; a named
// pipe is refused without waiting for a writer.
ReadResult ReadHelpFile(const std::string &path);

}  // namespace keskor::platform::help
