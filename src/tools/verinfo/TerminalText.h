#pragma once

#include <string>
#include <string_view>

namespace keskor::tools {

// text made safe to print to a terminal: control characters (C0, DEL and the
// C1 range) become \n, \r, \t, \xNN or \u00NN, and bytes that are not valid
// UTF-8 become \xNN, so no value can start a line of its own or send the
// terminal a command. Other text, backslashes included, is unchanged.
std::string TerminalText(std::string_view text);

}  // namespace keskor::tools
