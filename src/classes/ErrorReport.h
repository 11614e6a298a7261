#pragma once
// The text of the application's default error report, here rather than with
// the windows so that the command-line tools can print the same text.

#include <string>
#include <string_view>

namespace vcl {

// The error's message with "." appended when the message is not empty and
// its last character sorts after "." (so a letter or digit gets one; "!",
// ")" and "." do not).
std::string ErrorReportText(std::string_view message);

}  // namespace vcl
