#pragma once
// Outside text made safe for a terminal, shared by the command-line tools.

#include <string>
#include <string_view>

namespace keskor::tools {

enum class Layout {
    Escape,  // "\n" and "\t" become \n and \t: one value stays on one line
    Keep,    // "\n" and "\t" are kept: the text is laid-out lines of output
};

// `text` made safe to print to a terminal: control characters (C0, DEL and
// the C1 range) become \n, \r, \t, \xNN or \u00NN; the characters that
// reorder or break what a terminal shows (the bidirectional marks,
// embeddings, overrides and isolates, and the line and paragraph
// separators) become \uNNNN; bytes that are not valid UTF-8 become \xNN. So
// no value can start a line of its own, turn the text around it, or send the
// terminal a command. Other text, backslashes included, is unchanged.
std::string TerminalText(std::string_view text, Layout layout = Layout::Escape);

}  // namespace keskor::tools
