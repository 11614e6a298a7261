#pragma once

#include <string>

namespace keskor::platform {

struct LocaleDecimalSeparator {
    std::string separator = ".";  // UTF-8 bytes of one character
    std::string problem;          // why the locale's own separator was not taken; empty when it was
};

// The first character of the user's locale decimal separator (LC_ALL, then
// LC_NUMERIC, then LANG, as the C library resolves them), as UTF-8 bytes.
// "." when no locale is set or it cannot be loaded; "." with the problem
// when the locale's separator cannot be read or is one that
// DecimalSeparatorProblem refuses. The process's own locale is left as it is.
LocaleDecimalSeparator ReadLocaleDecimalSeparator();

// The separator alone, for callers that have nowhere to say why it fell back.
std::string ReadDecimalSeparator();

}  // namespace keskor::platform
