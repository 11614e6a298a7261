#pragma once
// Number and angle rules shared by the solvers, the window and the tools.
// Everything between two stores is evaluated in the x87 80-bit format;
// StoreDouble marks each place where a value is rounded to a double.

#include <stdexcept>
#include <string>
#include <string_view>

#include "CheckedArithmetic.h"

namespace keskor::numeric {

// How numbers are shown: the general format with kSignificantDigits
// significant digits, and the user's decimal separator (one character, kept
// as its UTF-8 bytes).
struct NumberFormat {
    static constexpr int kSignificantDigits = 15;
    std::string decimalSeparator = ".";
};

// Raised for text that is not a number:
// "'<text>' is not a valid floating point value".
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const std::string &message) : std::runtime_error(message), message_(message) {}
    // The whole message: what() stops at a NUL byte that the text may hold.
    const std::string &Message() const noexcept { return message_; }

private:
    std::string message_;
};

// Arithmetic faults; each ends the command at the faulting operation.
class EMathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class EInvalidOp : public EMathError {  // "Invalid floating point operation"
public:
    EInvalidOp();
};
class EZeroDivide : public EMathError {  // "Floating point division by zero"
public:
    EZeroDivide();
};
class EOverflow : public EMathError {  // "Floating point overflow"
public:
    EOverflow();
};

Extended TextToNumber(std::string_view text, const NumberFormat &format);  // may throw EConvertError
std::string NumberToText(double value, const NumberFormat &format);
// The same display text written into `text`, whose storage is reused.
void NumberToText(double value, const NumberFormat &format, std::string &text);

Extended Sine(Extended radians);
// cos x at extended precision; 1 when the magnitude of x is 2^63 or more
// (fcos, like fsin, leaves such operands unreduced).
Extended Cosine(Extended radians);
Extended ArcTangent2(Extended y, Extended x);
Extended ArcSine(Extended x);
Extended ArcCosine(Extended x);

extern const Extended kPi;  // 0xC90FDAA22168C235 * 2^-62

}  // namespace keskor::numeric
