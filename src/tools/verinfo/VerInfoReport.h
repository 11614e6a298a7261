#pragma once

#include <string>
#include <string_view>

namespace keskor {
class TProjInfo;
}

namespace keskor::tools {

// The lines that keskor-verinfo prints for one file whose version
// information has been loaded into info (found tells whether any was). The
// text form escapes control characters (see TerminalText), the JSON form
// tells apart every file name (see JsonFileName).
std::string TextReport(const TProjInfo &info, bool found);
std::string JsonReport(std::string_view file, const TProjInfo &info, bool found);

}  // namespace keskor::tools
