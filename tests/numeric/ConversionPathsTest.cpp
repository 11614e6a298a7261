// The conversions' shorter way for everyday numbers against the general way,
// which defines every digit: on generated values, both must agree exactly.
// KESKOR_PROPERTY_VALUES sets how many values each property draws (the
// benchmark or a long check can ask for more).

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "numeric/ExactConversions.h"
#include "numeric/NumberText.h"

namespace keskor::numeric {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(_WIN32)
constexpr std::uint64_t kDefaultValues = 100'000;  // instrumented, or run under Wine
#else
constexpr std::uint64_t kDefaultValues = 1'000'000;
#endif

std::uint64_t ValueCount()
{
    if (const char *text = std::getenv("KESKOR_PROPERTY_VALUES")) {
        const unsigned long long count = std::strtoull(text, nullptr, 10);
        if (count > 0)
            return count;
    }
    return kDefaultValues;
}

const NumberFormat kPoint{"."};
const NumberFormat kComma{","};

double Decimal(std::uint64_t digits, int exponent)
{
    const std::string text = std::to_string(digits) + "e" + std::to_string(exponent);
    return std::strtod(text.c_str(), nullptr);
}

// Values both ways are drawn for: any bit pattern (subnormals and the
// extremes included), decimal numbers of 15 to 17 digits around the range the
// shorter way covers, ties and near-ties of the 16th digit (which decides the
// rounding half up), and the neighbours of powers of ten, where the decimal
// exponent and the carry into a new digit change.
class ValueSource {
public:
    double Next()
    {
        const std::uint64_t pick = bits_();
        switch (pick % 6) {
        case 0:
            return std::bit_cast<double>(bits_());
        case 1:
            return Decimal(Draw(100'000'000'000'000, 100'000'000'000'000'000), Exponent());
        case 2: {
            // d.ddddddddddddddd5 × 10^p and its neighbours.
            const double tie = Decimal(Draw(100'000'000'000'000, 1'000'000'000'000'000) * 10 + 5, Exponent());
            return Neighbour(tie, static_cast<int>((pick >> 8) % 5) - 2);
        }
        case 3: {
            // Just below a power of ten: all nines, which round up into it.
            const std::uint64_t nines = 999'999'999'999'999'999 / Power(static_cast<int>((pick >> 8) % 4));
            return Neighbour(Decimal(nines, Exponent()), static_cast<int>((pick >> 16) % 7) - 3);
        }
        case 4:
            return Neighbour(Decimal(1, Exponent()), static_cast<int>((pick >> 8) % 9) - 4);
        default: {
            // Solved values: a short typed number through an operation.
            const double typed = Decimal(Draw(1, 1'000'000), -static_cast<int>((pick >> 8) % 4));
            return typed / static_cast<double>(Draw(3, 1000)) * ((pick >> 20) % 2 == 0 ? 1 : -1);
        }
        }
    }

private:
    static std::uint64_t Power(int n)
    {
        std::uint64_t p = 1;
        while (n-- > 0)
            p *= 10;
        return p;
    }
    std::uint64_t Draw(std::uint64_t low, std::uint64_t high) { return low + bits_() % (high - low); }
    // Decimal exponents a little past both ends of the shorter way's range
    // (values of about 10^-13 to 10^49), and now and then anywhere.
    int Exponent()
    {
        const std::uint64_t pick = bits_();
        if (pick % 8 == 0)
            return static_cast<int>((pick >> 8) % 660) - 340;
        return static_cast<int>((pick >> 8) % 90) - 36;
    }
    static double Neighbour(double value, int steps)
    {
        const double toward =
            steps < 0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        for (int i = 0; i < std::abs(steps); ++i)
            value = std::nextafter(value, toward);
        return value;
    }

    std::mt19937_64 bits_{20261215};
};

TEST(ConversionPaths, NumberToTextWritesWhatTheGeneralWayWrites)
{
    ValueSource values;
    std::string fast;
    std::string exact;
    const std::uint64_t count = ValueCount();
    std::uint64_t differing = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        const double value = values.Next();
        if (!std::isfinite(value))
            continue;
        const NumberFormat &format = i % 4 == 0 ? kComma : kPoint;
        NumberToText(value, format, fast);
        detail::NumberToTextExact(value, format, exact);
        if (fast != exact && ++differing <= 10)
            ADD_FAILURE() << std::hexfloat << value << ": " << fast << " instead of " << exact;
    }
    EXPECT_EQ(differing, 0u) << "of " << count;
}

// Texts the reading meets: plain decimals of up to 22 digits (the shorter way
// takes up to 19), with leading zeros, signs and either separator, and now
// and then an exponent, blanks or a stray character, which only the general
// way reads or refuses.
class TextSource {
public:
    std::string Next(char separator)
    {
        const std::uint64_t pick = bits_();
        std::string text;
        if (pick % 5 == 0)
            text += pick % 2 == 0 ? '-' : '+';
        const int digits = static_cast<int>((pick >> 4) % 23);
        const int separatorAt = static_cast<int>((pick >> 12) % static_cast<std::uint64_t>(digits + 2)) - 1;
        const int leadingZeros = (pick >> 20) % 4 == 0 ? static_cast<int>((pick >> 24) % 4) : 0;
        for (int i = 0; i < digits; ++i) {
            if (i == separatorAt)
                text += separator;
            const bool nine = (pick >> 28) % 8 == 0;  // runs of nines near 10^19
            text += i < leadingZeros ? '0' : nine ? '9' : static_cast<char>('0' + bits_() % 10);
        }
        if (separatorAt == digits)
            text += separator;
        switch ((pick >> 32) % 16) {
        case 0:
            text += (pick >> 36) % 2 == 0 ? "E" : "e-";
            text += std::to_string((pick >> 40) % 40);
            break;
        case 1:
            text += ' ';
            break;
        case 2:
            text.insert(0, " ");
            break;
        case 3:
            text.insert((pick >> 40) % (text.size() + 1), 1, "x.,E+-:/\xb9\xff"[(pick >> 48) % 10]);
            break;
        default:
            break;
        }
        return text;
    }

private:
    std::mt19937_64 bits_{20261216};
};

// The value read, or none when the text is refused.
std::optional<Extended> Read(Extended (*read)(std::string_view, const NumberFormat &), const std::string &text,
                             const NumberFormat &format)
{
    try {
        return read(text, format);
    } catch (const EConvertError &) {
        return std::nullopt;
    }
}

bool Same(const std::optional<Extended> &a, const std::optional<Extended> &b)
{
    if (!a || !b)
        return a.has_value() == b.has_value();
    return *a == *b && std::signbit(*a) == std::signbit(*b);
}

TEST(ConversionPaths, TextToNumberReadsWhatTheGeneralWayReads)
{
    TextSource texts;
    const std::uint64_t count = ValueCount();
    std::uint64_t differing = 0;
    std::uint64_t read = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        const NumberFormat &format = i % 4 == 0 ? kComma : kPoint;
        const std::string text = texts.Next(format.decimalSeparator[0]);
        const std::optional<Extended> fast = Read(TextToNumber, text, format);
        const std::optional<Extended> exact = Read(detail::TextToNumberExact, text, format);
        read += fast ? 1 : 0;
        if (!Same(fast, exact) && ++differing <= 10) {
            ADD_FAILURE() << '"' << text << "\": " << (fast ? std::to_string(static_cast<double>(*fast)) : "refused")
                          << " against " << (exact ? std::to_string(static_cast<double>(*exact)) : "refused");
        }
    }
    EXPECT_EQ(differing, 0u) << "of " << count;
    EXPECT_GT(read, count / 2);  // the texts are mostly numbers
}

// The edges of the shorter reading: 19 digits against 20, and the largest
// 19-digit integers, whose value is no longer a double.
TEST(ConversionPaths, TextToNumberAgreesAtTheDigitLimit)
{
    for (const char *text :
         {"9999999999999999999", "99999999999999999999", "999999999999999999.9", "0000000000000000001",
          "00000000000000000001", ".9999999999999999999", "-1844674407370955161", "18446744073709551615",
          "9223372036854775807", "9223372036854775808", "0.000000000000000005", "1.", ".", "-", "+.5", "5.5.5"}) {
        EXPECT_TRUE(Same(Read(TextToNumber, text, kPoint), Read(detail::TextToNumberExact, text, kPoint))) << text;
    }
}

}  // namespace
}  // namespace keskor::numeric
