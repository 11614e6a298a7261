// Field text to number: digits are accumulated one by one as value × 10 +
// digit and the result scaled by at most three powers of ten, with the
// arithmetic unit's exceptions masked; an overflow or invalid operation on
// the way makes the text invalid.
//
// A plain decimal text (a sign, at most 19 digits and one separator, nothing
// else) is read in one pass: its digits are then all taken exactly into the
// integer and its scale is a single step, the same steps the general reading
// does for it.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "numeric/ExactConversions.h"
#include "numeric/NumberText.h"
#include "numeric/PowerOfTenScaling.h"
#include "numeric/checked/FpuChecks.h"

namespace keskor::numeric {
namespace {

constexpr int kExponentStop = 500;
// While the value has at most this many significant digits it is an integer
// below 2^64, so each step rounded to extended would be exact.
constexpr int kExactDigits = 19;

// All exceptions masked, 64-bit precision, rounding to nearest.
constexpr std::uint16_t kConversionControlWord = 0x133F;
// Mask, precision and rounding fields of the control word.
constexpr std::uint16_t kRelevantControlBits = 0x0F3F;
constexpr std::uint16_t kConversionControlBits = kConversionControlWord & kRelevantControlBits;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

[[noreturn]] void RaiseConvertError(std::string_view text)
{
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

bool Parse(std::string_view text, std::string_view separator, NumberSyntax &out)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        out.negative = text[i] == '-';
        ++i;
    }
    std::size_t start = i;
    while (i < n && IsDigit(text[i]))
        ++i;
    out.integerDigits = text.substr(start, i - start);
    bool tookSeparator = false;
    if (text.substr(i, separator.size()) == separator) {
        tookSeparator = true;
        i += separator.size();
        start = i;
        while (i < n && IsDigit(text[i]))
            ++i;
        out.fractionDigits = text.substr(start, i - start);
    }
    if (out.integerDigits.empty() && !tookSeparator)
        return false;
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
    while (i < n && text[i] == ' ')
        ++i;
    return i == n;
}

// The value of the first 19 significant digits, taken exactly in an integer,
// and the digits that are left for the extended steps.
struct LeadingDigits {
    std::uint64_t value = 0;
    std::string_view integerRest;
    std::string_view fractionRest;
};

LeadingDigits TakeLeadingDigits(std::string_view integerDigits, std::string_view fractionDigits)
{
    LeadingDigits out;
    std::size_t budget = kExactDigits;
    const auto take = [&](std::string_view digits) {
        std::size_t i = 0;
        if (out.value == 0) {
            while (i < digits.size() && digits[i] == '0')
                ++i;  // leading zeros leave the value 0
        }
        const std::size_t end = i + std::min(digits.size() - i, budget);
        budget -= end - i;
        for (; i < end; ++i)
            out.value = out.value * 10 + static_cast<std::uint64_t>(digits[i] - '0');
        return digits.substr(i);
    };
    out.integerRest = take(integerDigits);
    out.fractionRest = out.integerRest.empty() ? take(fractionDigits) : fractionDigits;
    return out;
}

[[noreturn]] void RejectAfterFault(std::string_view text, bool switchSetting, std::uint16_t savedControl)
{
    platform::ClearFpuExceptions();
    if (switchSetting)
        platform::Set8087CW(savedControl);
    RaiseConvertError(text);
}

// What the arithmetic needs of a text: the leading digits' value, the digits
// left for the extended steps, the power of ten and the sign.
struct DigitsToScale {
    LeadingDigits leading;
    std::int64_t powerOfTen = 0;
    bool negative = false;
};

// Whether the eight bytes of `word` are all decimal digits: a byte above '9'
// sets its high bit in the sum, one below '0' in the difference, and a carry
// or borrow only crosses into the next byte from a byte that has failed.
bool EightDigits(std::uint64_t word)
{
    return (((word + 0x4646464646464646) | (word - 0x3030303030303030)) & 0x8080808080808080) == 0;
}

// The value of eight digit bytes, the first one in the lowest byte (the
// memory order of this little-endian unit).
std::uint64_t ValueOfEightDigits(std::uint64_t word)
{
    word -= 0x3030303030303030;
    word = word * 10 + (word >> 8);  // pairs
    constexpr std::uint64_t kPairMask = 0x000000FF000000FF;
    constexpr std::uint64_t kHighPairs = 100 + (1000000ULL << 32);
    constexpr std::uint64_t kLowPairs = 1 + (10000ULL << 32);
    return (((word & kPairMask) * kHighPairs) + (((word >> 16) & kPairMask) * kLowPairs)) >> 32;
}

// Where a run of digits ends, and the value with them.
struct DigitRun {
    const char *end;
    std::uint64_t value;
};

// Takes the digits from `p` on into `value` (value × 10 + digit each, eight
// at a time while eight are there); past 19 digits the value wraps, which
// the caller refuses by the count. Inline, and the value kept in a register:
// a call per number part costs about as much as its digits.
[[gnu::always_inline]] inline DigitRun TakeDigits(const char *p, const char *end, std::uint64_t value)
{
    std::uint64_t word;
    while (end - p >= 8) {
        std::memcpy(&word, p, 8);
        if (!EightDigits(word))
            break;
        value = value * 100'000'000 + ValueOfEightDigits(word);
        p += 8;
    }
    for (; p != end; ++p) {
        const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
        if (digit >= 10)
            break;
        value = value * 10 + digit;
    }
    return {p, value};
}

// A text of a sign, digits and at most one `separator`, nothing else, with at
// least one and at most kExactDigits digits (leading zeros counted): the
// general reading would take every digit into the integer and scale it by
// 10^-(fraction digits).
bool ParsePlainDecimal(std::string_view text, char separator, DigitsToScale &out)
{
    const char *p = text.data();
    const char *const end = p + text.size();
    if (p != end && (*p == '-' || *p == '+')) {
        out.negative = *p == '-';
        ++p;
    }
    const DigitRun integer = TakeDigits(p, end, 0);
    std::ptrdiff_t digits = integer.end - p;
    std::ptrdiff_t fractionDigits = 0;
    std::uint64_t value = integer.value;
    p = integer.end;
    if (p != end && *p == separator) {
        const DigitRun fraction = TakeDigits(p + 1, end, value);
        fractionDigits = fraction.end - (p + 1);
        digits += fractionDigits;
        value = fraction.value;
        p = fraction.end;
    }
    if (p != end || digits == 0 || digits > kExactDigits)
        return false;
    out.leading.value = value;
    out.powerOfTen = -fractionDigits;
    return true;
}

// The separator byte the plain reading may use, or 0 when only the general
// reading understands the format's separator.
char PlainSeparator(std::string_view separator)
{
    if (separator.size() != 1)
        return 0;
    const char c = separator[0];
    return c == '.' || c == ',' ? c : 0;
}

DigitsToScale ParseGeneral(std::string_view text, std::string_view separator)
{
    NumberSyntax syntax;
    if (!Parse(text, separator, syntax))
        RaiseConvertError(text);
    DigitsToScale out;
    out.leading = TakeLeadingDigits(syntax.integerDigits, syntax.fractionDigits);
    out.powerOfTen = syntax.exponent - static_cast<std::int64_t>(syntax.fractionDigits.size());
    out.negative = syntax.negative;
    return out;
}

std::string_view SeparatorOf(const NumberFormat &format)
{
    return format.decimalSeparator.empty() ? std::string_view(".") : std::string_view(format.decimalSeparator);
}

// The arithmetic of the reading. `inlineScale` only chooses how the scaling
// function is reached, not what it does; `mayFault` is false for a plain
// decimal, whose one step (a whole number below 2^64 divided by at most
// 10^19) can neither overflow nor be invalid, so its result needs no test.
template <bool inlineScale, bool mayFault = true>
[[gnu::always_inline]] inline Extended ScaleDigits(std::string_view text, DigitsToScale digits)
{
    // Loading the control word stalls the unit, so it is only done when the
    // caller's setting is not already masked, 64-bit and round-to-nearest.
    const std::uint16_t savedControl = platform::Get8087CW();
    const bool switchSetting = (savedControl & kRelevantControlBits) != kConversionControlBits;
    if (switchSetting)
        platform::Set8087CW(kConversionControlWord);

    // The barrier keeps the conversion and every step below after the setting.
    asm volatile("" : "+r"(digits.leading.value));
    Extended value = detail::Launder(static_cast<Extended>(digits.leading.value));
    for (const char digit : digits.leading.integerRest) {
        value = value * 10;
        value = value + (digit - '0');
    }
    for (const char digit : digits.leading.fractionRest) {
        value = value * 10;
        value = value + (digit - '0');
    }
    if constexpr (inlineScale) {
        value = detail::ScaleBySmallPowerOfTen(value, digits.powerOfTen);
    } else {
        value = detail::ScaleByPowerOfTen(value, digits.powerOfTen);
    }
    if (digits.negative)
        value = -value;
    value = detail::Launder(value);

    // With every exception masked and rounding to nearest, an overflow leaves
    // an infinity and an invalid operation a NaN, and neither step above turns
    // one back into a finite number; so the value itself tells whether the
    // steps faulted, and the status word is only read (and cleared) then.
    if (mayFault && !std::isfinite(value))
        RejectAfterFault(text, switchSetting, savedControl);
    if (switchSetting)
        platform::Set8087CW(savedControl);
    return value;
}

}  // namespace

Extended TextToNumber(std::string_view text, const NumberFormat &format)
{
    const std::string_view separator = SeparatorOf(format);
    DigitsToScale digits;
    if (const char plain = PlainSeparator(separator); plain != 0 && ParsePlainDecimal(text, plain, digits))
        return ScaleDigits<true, false>(text, digits);
    return ScaleDigits<true>(text, ParseGeneral(text, separator));
}

namespace detail {

Extended TextToNumberExact(std::string_view text, const NumberFormat &format)
{
    return ScaleDigits<false>(text, ParseGeneral(text, SeparatorOf(format)));
}

}  // namespace detail

}  // namespace keskor::numeric
