#pragma once
// Number text: field text to an extended value and a double to the text a
// field shows, in a number format. Free of the arithmetic unit's checks,
// which stay inside the numeric and solving code (checked/).

#include <string>
#include <string_view>

#include "numeric/Extended.h"
#include "numeric/NumberFormat.h"
#include "numeric/NumericErrors.h"

namespace keskor::numeric {

Extended TextToNumber(std::string_view text, const NumberFormat &format);  // may throw EConvertError
std::string NumberToText(double value, const NumberFormat &format);
// The same display text written into `text`, whose storage is reused.
void NumberToText(double value, const NumberFormat &format, std::string &text);

}  // namespace keskor::numeric
