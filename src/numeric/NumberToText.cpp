// Number to display text: the general format with the number format's
// significant digits (NumberFormat::kSignificantDigits, "shown" below). The
// value is scaled to an 18-digit integer at extended precision, rounded half
// up to the shown digits, and written in fixed form for magnitudes from
// 0.0001 up to 10 to the power of the shown digits and in exponent form
// otherwise.
//
// Values from about 10^-13 to 10^49, whose scaling is a single extended step,
// with a one-byte separator are written by a shorter way: the same steps,
// with the rounding to a whole number done by the integer store itself and
// the digits and text made in registers.

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "numeric/ExactConversions.h"
#include "numeric/NumberText.h"
#include "numeric/PowerOfTenScaling.h"
#include "numeric/PowersOfTenTable.h"

namespace keskor::numeric {
namespace {

constexpr std::uint64_t TenTo(int exponent)
{
    std::uint64_t power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// The scaled value is stored as one integer (below 2^63, so at most 18
// digits); the digits past the shown ones decide the rounding.
constexpr int kScaledDigits = 18;
constexpr int kShownDigits = NumberFormat::kSignificantDigits;
static_assert(kShownDigits > 8 && kShownDigits < kScaledDigits, "shown digits: two halves, one rounding digit");
constexpr long double kTenToScaled = static_cast<long double>(TenTo(kScaledDigits));  // exact in extended
constexpr std::uint64_t kTenToShown = TenTo(kShownDigits);
constexpr std::uint64_t kTenToDropped = TenTo(kScaledDigits - kShownDigits);

// Whether the double `magnitude` (positive, finite) is at least 10^p, decided
// exactly: apart from 10^0 .. 10^22 no power of ten is a double, so only the
// double nearest to it needs the precomputed side.
bool AtLeastPowerOfTen(double magnitude, int p)
{
    if (p < detail::kNearestDoubleMinExponent)
        return true;
    if (p > detail::kNearestDoubleMaxExponent)
        return false;
    const auto &nearest =
        detail::kNearestDoublePowersOfTen[static_cast<std::size_t>(p - detail::kNearestDoubleMinExponent)];
    if (magnitude != nearest.value)
        return magnitude > nearest.value;
    return nearest.atLeastExact;
}

// The b with 2^(b-1) <= magnitude < 2^b.
int BinaryExponent(double magnitude)
{
    const int biased = static_cast<int>(std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7FF;
    if (biased != 0)
        return biased - 1022;
    int binaryExponent = 0;
    std::frexp(magnitude, &binaryExponent);  // subnormal
    return binaryExponent;
}

// The E with 10^(E-1) <= magnitude < 10^E.
[[gnu::always_inline]] inline int DecimalExponent(double magnitude)
{
    // floor((b - 1) × log10 2) + 1, near enough: the loops below settle it.
    int e = (((BinaryExponent(magnitude) - 1) * 78913) >> 18) + 1;
    while (!AtLeastPowerOfTen(magnitude, e - 1))
        --e;
    while (AtLeastPowerOfTen(magnitude, e))
        ++e;
    return e;
}

long double RoundToInteger(long double x)
{
    asm("frndint" : "+t"(x));
    return x;
}

// An integral extended value below 2^63 as an integer. A plain conversion
// would switch the rounding mode and test for the sign bit first; the value
// is whole already, so one store does.
std::uint64_t WholeToInteger(long double whole)
{
    std::int64_t integer;
    asm("fistpll %0" : "=m"(integer) : "t"(whole) : "st");
    return static_cast<std::uint64_t>(integer);
}

constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// The `count` decimal digits of `value`, leading zeros included, two at a time.
void WriteDigits(std::uint32_t value, char *out, int count)
{
    for (; count >= 2; count -= 2) {
        const std::uint32_t pair = value % 100;
        value /= 100;
        std::memcpy(out + count - 2, &kDigitPairs[2 * pair], 2);
    }
    if (count == 1)
        out[0] = static_cast<char>('0' + value);
}

// The kShownDigits digits of `value` (below 10^kShownDigits) in two
// independent halves.
void WriteShownDigits(std::uint64_t value, char *out)
{
    constexpr std::uint64_t kTenTo8 = 100'000'000;
    WriteDigits(static_cast<std::uint32_t>(value / kTenTo8), out, kShownDigits - 8);
    WriteDigits(static_cast<std::uint32_t>(value % kTenTo8), out + kShownDigits - 8, 8);
}

void AppendExponent(std::string &text, int exponent)
{
    if (exponent < 0) {
        text += '-';
        exponent = -exponent;
    }
    char digits[8];
    char *end = digits + sizeof digits;
    char *first = end;
    do {
        *--first = static_cast<char>('0' + exponent % 10);
        exponent /= 10;
    } while (exponent != 0);
    text.append(first, end);
}

// The shorter way puts the text together in a 128-bit word.
#if defined(__SIZEOF_INT128__)
constexpr std::uint64_t kAsciiZeros = 0x3030303030303030;

// The eight decimal digits of `value` (below 10^8), leading zeros included,
// as the bytes of a word in memory order (this unit is little-endian): the
// halves, quarters and digits are split off in every lane at once, dividing
// by multiplying (exact for these ranges: 10486 / 2^20 for / 100 below
// 10^4, 103 / 2^10 for / 10 below 100).
[[gnu::always_inline]] inline std::uint64_t EightDigitBytes(std::uint32_t value)
{
    std::uint64_t lanes = (value / 10000) | (std::uint64_t{value % 10000} << 32);
    const std::uint64_t hundreds = ((lanes * 10486) >> 20) & 0x0000007F0000007F;
    lanes = hundreds | ((lanes - hundreds * 100) << 16);
    const std::uint64_t tens = ((lanes * 103) >> 10) & 0x000F000F000F000F;
    lanes = tens | ((lanes - tens * 10) << 8);
    return lanes + kAsciiZeros;
}

__extension__ using Wide = unsigned __int128;

// `digits` (bytes, first lowest) with the separator put in after the first
// `whole` of them (0 < whole < 15); the last byte of `digits` drops out.
Wide WithSeparator(Wide digits, int whole, char separator)
{
    const int bits = 8 * whole;
    const Wide head = digits & ((Wide{1} << bits) - 1);
    return head | (Wide{static_cast<unsigned char>(separator)} << bits) | ((digits >> bits) << (bits + 8));
}

// The rounding store: an extended value below 2^63 as the nearest integer
// under the current rounding setting, which is what frndint and then the
// store of the whole number give.
std::uint64_t StoreRounded(long double value)
{
    std::int64_t integer;
    asm("fistpll %0" : "=m"(integer) : "t"(value) : "st");
    return static_cast<std::uint64_t>(integer);
}

// The shorter way; false, having written nothing, for a value it does not
// cover.
bool NumberToTextPlain(double value, char separator, std::string &text)
{
    if (value == 0 || !std::isfinite(value))
        return false;
    const bool negative = value < 0;
    const double magnitude = negative ? -value : value;
    int e = DecimalExponent(magnitude);
    const int k = kScaledDigits - e;
    if (k <= -32 || k >= 32)
        return false;

    std::uint64_t scaledDigits = StoreRounded(detail::ScaleBySmallPowerOfTen(magnitude, k));
    if (scaledDigits >= TenTo(kScaledDigits)) {
        scaledDigits = StoreRounded(static_cast<long double>(scaledDigits) / 10);
        ++e;
    }
    // The first dropped digit is 5 or more just when the dropped digits are
    // at least half of 10^dropped: one division instead of two.
    std::uint64_t shownDigits = scaledDigits / kTenToDropped;
    if (scaledDigits - shownDigits * kTenToDropped >= kTenToDropped / 2) {
        ++shownDigits;
        if (shownDigits == kTenToShown) {
            shownDigits /= 10;
            ++e;
        }
    }

    constexpr std::uint64_t kTenTo8 = 100'000'000;
    const std::uint64_t high = EightDigitBytes(static_cast<std::uint32_t>(shownDigits / kTenTo8));
    const std::uint64_t low = EightDigitBytes(static_cast<std::uint32_t>(shownDigits % kTenTo8));
    // The fifteen digits as the bytes of one wide word, first digit lowest:
    // the pieces of the text are put together in registers and stored at
    // once, since reading back bytes just stored in smaller pieces stalls.
    const Wide shown = ((Wide{low} << 64) | high) >> 8;
    // Without trailing zeros: the last digits sit in the highest bytes. The
    // first digit is not 0, so the high half always has a digit left.
    const std::uint64_t lowValues = low - kAsciiZeros;
    const int count =
        lowValues != 0 ? kShownDigits - std::countl_zero(lowValues) / 8 : 7 - std::countl_zero(high - kAsciiZeros) / 8;

    // At most a sign, "0.", three zeros and sixteen bytes of digits, or a
    // sign, sixteen bytes of digits and separator, and "E-" with two digits.
    std::array<char, 32> buffer;
    char *out = buffer.data();
    if (negative)
        *out++ = '-';
    const auto put = [&out](Wide bytes, int length) {
        std::memcpy(out, &bytes, sizeof bytes);
        out += length;
    };
    if (e > kShownDigits || e < -3) {
        if (count > 1) {
            put(WithSeparator(shown, 1, separator), count + 1);
        } else {
            put(shown, 1);
        }
        *out++ = 'E';
        int exponent = e - 1;
        if (exponent < 0) {
            *out++ = '-';
            exponent = -exponent;
        }
        if (exponent >= 10)
            *out++ = static_cast<char>('0' + exponent / 10);
        *out++ = static_cast<char>('0' + exponent % 10);
    } else if (e > 0) {
        if (count > e) {
            put(WithSeparator(shown, e, separator), count + 1);
        } else {
            put(shown, e);  // the digits past `count` are zeros
        }
    } else {
        const std::array<char, 8> prefix = {'0', separator, '0', '0', '0', '0', '0', '0'};
        std::memcpy(out, prefix.data(), prefix.size());
        out += 2 - e;
        put(shown, count);
    }
    // Clearing and appending a length keeps to the plain copy; assign (or
    // appending a range) takes the general replacing path, which weighs up
    // overlaps first.
    text.clear();
    text.append(buffer.data(), static_cast<std::size_t>(out - buffer.data()));
    return true;
}
#else
// Without a 128-bit integer (32-bit builds) every value takes the general way.
bool NumberToTextPlain(double, char, std::string &)
{
    return false;
}
#endif

}  // namespace

void NumberToText(double value, const NumberFormat &format, std::string &text)
{
    const char separator = format.decimalSeparator.empty()       ? '.'
                           : format.decimalSeparator.size() == 1 ? format.decimalSeparator[0]
                                                                 : '\0';
    if (separator != '\0' && NumberToTextPlain(value, separator, text))
        return;
    detail::NumberToTextExact(value, format, text);
}

namespace detail {

void NumberToTextExact(double value, const NumberFormat &format, std::string &text)
{
    text.clear();
    if (value == 0) {
        text += '0';
        return;
    }
    const std::string_view separator =
        format.decimalSeparator.empty() ? std::string_view(".") : std::string_view(format.decimalSeparator);
    const bool negative = value < 0;
    const double magnitude = negative ? -value : value;

    int e = DecimalExponent(magnitude);
    long double scaled = RoundToInteger(detail::ScaleByPowerOfTen(magnitude, kScaledDigits - e));
    if (scaled >= kTenToScaled) {
        scaled = RoundToInteger(scaled / 10);
        ++e;
    }
    const std::uint64_t scaledDigits = WholeToInteger(scaled);

    std::uint64_t shownDigits = scaledDigits / kTenToDropped;
    if ((scaledDigits / (kTenToDropped / 10)) % 10 >= 5) {
        ++shownDigits;
        if (shownDigits == kTenToShown) {
            shownDigits /= 10;
            ++e;
        }
    }

    std::array<char, kShownDigits> digits{};
    WriteShownDigits(shownDigits, digits.data());
    int count = kShownDigits;
    while (count > 1 && digits[static_cast<std::size_t>(count - 1)] == '0')
        --count;
    const std::string_view shown(digits.data(), static_cast<std::size_t>(count));

    if (negative)
        text += '-';
    if (e > kShownDigits || e < -3) {
        text += shown[0];
        if (count > 1) {
            text += separator;
            text += shown.substr(1);
        }
        text += 'E';
        AppendExponent(text, e - 1);
    } else if (e > 0) {
        const auto whole = static_cast<std::size_t>(e);
        if (shown.size() >= whole) {
            text += shown.substr(0, whole);
        } else {
            text += shown;
            text.append(whole - shown.size(), '0');
        }
        if (shown.size() > whole) {
            text += separator;
            text += shown.substr(whole);
        }
    } else {
        text += '0';
        text += separator;
        text.append(static_cast<std::size_t>(-e), '0');
        text += shown;
    }
}

}  // namespace detail

std::string NumberToText(double value, const NumberFormat &format)
{
    std::string text;
    NumberToText(value, format, text);
    return text;
}

}  // namespace keskor::numeric
