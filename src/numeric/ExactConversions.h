#pragma once
// The general conversions, which define every digit. TextToNumber and
// NumberToText take a shorter way for everyday numbers and this one for all
// others; the shorter way must give the same result, which the tests check
// by comparing the two on generated values.

#include <string>
#include <string_view>

#include "numeric/NumberText.h"

namespace keskor::numeric::detail {

Extended TextToNumberExact(std::string_view text, const NumberFormat &format);  // may throw EConvertError
void NumberToTextExact(double value, const NumberFormat &format, std::string &text);

}  // namespace keskor::numeric::detail
