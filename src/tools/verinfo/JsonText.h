#pragma once

#include <string>
#include <string_view>

namespace keskor::tools {

// text as a JSON string literal, quotes included. Quotes, backslashes and
// control characters are escaped; bytes that are not valid UTF-8 (a file
// name can hold any) become U+FFFD, so the result is always valid JSON.
std::string JsonString(std::string_view text);

// A file name as a JSON string literal that tells every name apart: as
// JsonString, except that each byte that is not part of valid UTF-8 is
// written as \udcNN (NN its value in hex, 80 to ff). Those lone low
// surrogates never come from valid UTF-8, so the original bytes can be had
// back exactly.
std::string JsonFileName(std::string_view name);

}  // namespace keskor::tools
