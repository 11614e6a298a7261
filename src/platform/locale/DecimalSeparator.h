#pragma once

#include <string>

namespace keskor::platform {

// The first character of the user's locale decimal separator (LC_ALL, then
// LC_NUMERIC, then LANG, as the C library resolves them), as UTF-8 bytes;
// "." when the setting cannot be read. The process's own locale is left as
// it is.
std::string ReadDecimalSeparator();

}  // namespace keskor::platform
