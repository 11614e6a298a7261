#pragma once

#include <string>
#include <string_view>

namespace keskor::tools {

// text as a JSON string literal, quotes included. Quotes, backslashes and
// control characters are escaped; bytes that are not valid UTF-8 (a file
// name can hold any) become U+FFFD, so the result is always valid JSON.
std::string JsonString(std::string_view text);

}  // namespace keskor::tools
