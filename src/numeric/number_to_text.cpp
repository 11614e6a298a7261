// Number to display text: the general format with 15 significant digits.
// The value is scaled to an 18-digit integer at extended precision, rounded
// half up to 15 digits, and written in fixed form for magnitudes from 0.0001
// up to 10^15 and in exponent form otherwise.

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "numeric.h"
#include "power_of_ten_scaling.h"
#include "powers_of_ten_table.h"

namespace keskor::numeric {
namespace {

constexpr std::uint64_t kTenTo15 = 1'000'000'000'000'000ULL;
constexpr long double kTenTo18 = 1e18L;  // exact in extended
constexpr int kScaledDigits = 18;
constexpr int kShownDigits = 15;

// Whether the double `magnitude` (positive, finite) is at least 10^p, decided
// exactly: apart from 10^0 .. 10^22 no power of ten is a double, so only the
// double nearest to it needs the precomputed side.
bool AtLeastPowerOfTen(double magnitude, int p) {
    if (p < detail::kNearestDoubleMinExponent) return true;
    if (p > detail::kNearestDoubleMaxExponent) return false;
    const auto &nearest = detail::kNearestDoublePowersOfTen[static_cast<std::size_t>(p - detail::kNearestDoubleMinExponent)];
    if (magnitude != nearest.value) return magnitude > nearest.value;
    return nearest.atLeastExact;
}

// The E with 10^(E-1) <= magnitude < 10^E.
int DecimalExponent(double magnitude) {
    int binaryExponent = 0;
    std::frexp(magnitude, &binaryExponent);  // magnitude in [2^(b-1), 2^b)
    int e = static_cast<int>(std::floor((binaryExponent - 1) * 0.30102999566398120)) + 1;
    while (!AtLeastPowerOfTen(magnitude, e - 1)) --e;
    while (AtLeastPowerOfTen(magnitude, e)) ++e;
    return e;
}

long double RoundToInteger(long double x) {
    asm("frndint" : "+t"(x));
    return x;
}

}  // namespace

std::string NumberToText(double value, const NumberFormat &format) {
    if (value == 0) return "0";
    const std::string_view separator =
        format.decimalSeparator.empty() ? std::string_view(".") : std::string_view(format.decimalSeparator);
    const bool negative = value < 0;
    const double magnitude = negative ? -value : value;

    int e = DecimalExponent(magnitude);
    long double scaled = RoundToInteger(detail::ScaleByPowerOfTen(magnitude, kScaledDigits - e));
    if (scaled >= kTenTo18) {
        scaled = RoundToInteger(scaled / 10);
        ++e;
    }
    const auto digits18 = static_cast<std::uint64_t>(scaled);

    std::uint64_t digits15 = digits18 / 1000;
    if ((digits18 / 100) % 10 >= 5) {
        ++digits15;
        if (digits15 == kTenTo15) {
            digits15 /= 10;
            ++e;
        }
    }

    std::array<char, kShownDigits> digits{};
    for (int i = kShownDigits - 1; i >= 0; --i) {
        digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + digits15 % 10);
        digits15 /= 10;
    }
    int count = kShownDigits;
    while (count > 1 && digits[static_cast<std::size_t>(count - 1)] == '0') --count;
    const std::string_view shown(digits.data(), static_cast<std::size_t>(count));

    std::string text;
    text.reserve(32);
    if (negative) text += '-';
    if (e > 15 || e < -3) {
        text += shown[0];
        if (count > 1) {
            text += separator;
            text += shown.substr(1);
        }
        text += 'E';
        int exponent = e - 1;
        if (exponent < 0) {
            text += '-';
            exponent = -exponent;
        }
        text += std::to_string(exponent);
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
    return text;
}

}  // namespace keskor::numeric
