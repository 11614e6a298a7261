#pragma once

#include <string>

namespace keskor::numeric {

// How numbers are shown: the general format with kSignificantDigits
// significant digits, and the user's decimal separator (one character, kept
// as its UTF-8 bytes).
struct NumberFormat {
    static constexpr int kSignificantDigits = 15;
    std::string decimalSeparator = ".";
};

}  // namespace keskor::numeric
