// Field text to number: digits are accumulated one by one at extended
// precision and the result scaled by at most three powers of ten, with the
// arithmetic unit's exceptions masked; an overflow or invalid operation on
// the way makes the text invalid.

#include <cstdint>
#include <string>

#include "fpu_checks.h"
#include "numeric.h"
#include "power_of_ten_scaling.h"

namespace keskor::numeric {
namespace {

constexpr int kExponentStop = 500;

// All exceptions masked, 64-bit precision, rounding to nearest.
constexpr std::uint16_t kConversionControlWord = 0x133F;
// Mask, precision and rounding fields of the control word.
constexpr std::uint16_t kRelevantControlBits = 0x0F3F;
constexpr std::uint16_t kConversionControlBits = kConversionControlWord & kRelevantControlBits;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void RaiseConvertError(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 40);
    message += '\'';
    message += text;
    message += "' is not a valid floating point value";
    throw EConvertError(message);
}

// The pieces of a well-formed text, found before any arithmetic is done.
struct NumberSyntax {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    std::int64_t exponent = 0;  // signed, magnitude below 5000
};

bool Parse(std::string_view text, std::string_view separator, NumberSyntax &out) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        out.negative = text[i] == '-';
        ++i;
    }
    std::size_t start = i;
    while (i < n && IsDigit(text[i])) ++i;
    out.integerDigits = text.substr(start, i - start);
    bool tookSeparator = false;
    if (text.substr(i, separator.size()) == separator) {
        tookSeparator = true;
        i += separator.size();
        start = i;
        while (i < n && IsDigit(text[i])) ++i;
        out.fractionDigits = text.substr(start, i - start);
    }
    if (out.integerDigits.empty() && !tookSeparator) return false;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        int e = 0;
        while (i < n && IsDigit(text[i]) && e < kExponentStop) {
            e = e * 10 + (text[i] - '0');
            ++i;
        }
        out.exponent = negativeExponent ? -e : e;
    }
    while (i < n && text[i] == ' ') ++i;
    return i == n;
}

}  // namespace

Extended TextToNumber(std::string_view text, const NumberFormat &format) {
    const std::string_view separator =
        format.decimalSeparator.empty() ? std::string_view(".") : std::string_view(format.decimalSeparator);
    NumberSyntax syntax;
    if (!Parse(text, separator, syntax)) RaiseConvertError(text);

    // Loading the control word stalls the unit, so it is only done when the
    // caller's setting is not already masked, 64-bit and round-to-nearest.
    const std::uint16_t savedControl = platform::Get8087CW();
    const bool switchSetting = (savedControl & kRelevantControlBits) != kConversionControlBits;
    if (switchSetting) platform::Set8087CW(kConversionControlWord);
    platform::ClearFpuExceptions();

    Extended value = detail::Launder(0);  // keeps every step below after the clear
    for (const char digit : syntax.integerDigits) {
        value = value * 10;
        value = value + (digit - '0');
    }
    for (const char digit : syntax.fractionDigits) {
        value = value * 10;
        value = value + (digit - '0');
    }
    const auto fractionCount = static_cast<std::int64_t>(syntax.fractionDigits.size());
    value = detail::ScaleByPowerOfTen(value, syntax.exponent - fractionCount);
    if (syntax.negative) value = -value;

    value = detail::Launder(value);
    const std::uint16_t status = platform::GetFpuStatus();
    platform::ClearFpuExceptions();
    if (switchSetting) platform::Set8087CW(savedControl);
    if ((status & (platform::kFpuOverflow | platform::kFpuInvalid)) != 0) RaiseConvertError(text);
    return value;
}

}  // namespace keskor::numeric
