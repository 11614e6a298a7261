/*
 * Checks the display text of doubles, which has at most 15 significant digits. A table fixes the
 * form at its edges, and random values and the neighbours of powers of ten are compared with the C
 * library's output rewritten into the same form. Values close to a rounding tie are left out of
 * that comparison, because the two may round them differently. Further tests read the text back
 * through TextToNumber and StoreDouble, and write into a string that already holds text. The
 * random generators have fixed seeds, so a failure comes back on the next run.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "numeric/NumberText.h"
#include "numeric/checked/CheckedArithmetic.h"

namespace keskor::numeric {
namespace {

const NumberFormat kPoint{"."};

struct ShowCase {
    double value;
    std::string text;
};

// GoogleTest finds this function through the argument's namespace and uses it to print the
// parameter in place of its raw bytes.
void PrintTo(const ShowCase &c, std::ostream *os)
{
    *os << c.text;
}

class NumberToTextShows : public testing::TestWithParam<ShowCase> {};

TEST_P(NumberToTextShows, TheDisplayText)
{
    EXPECT_EQ(NumberToText(GetParam().value, kPoint), GetParam().text) << std::hexfloat << GetParam().value;
}

// The form is chosen after rounding to 15 digits: 999999999999999.9 becomes 1E15, while
// 999999999999999 stays plain. At the small end 0.00009999999999999995 rounds up to 0.0001 and
// stays plain, but 9.99999999999999e-5 already fits in 15 digits and keeps its exponent. Trailing
// zeros are dropped, as in 2.2250738585072E-308, and negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberToTextShows,
    testing::Values(
        ShowCase{6, "6"}, ShowCase{0.5, "0.5"}, ShowCase{100, "100"}, ShowCase{-2.5, "-2.5"}, ShowCase{-0.0, "0"},
        ShowCase{0.0, "0"}, ShowCase{1.0 / 3, "0.333333333333333"}, ShowCase{2.0 / 3, "0.666666666666667"},
        ShowCase{123456789012345, "123456789012345"}, ShowCase{1234567890123456, "1.23456789012346E15"},
        ShowCase{1e15, "1E15"}, ShowCase{999999999999999.9, "1E15"}, ShowCase{999999999999999, "999999999999999"},
        ShowCase{1e14, "100000000000000"}, ShowCase{0.0001, "0.0001"}, ShowCase{0.00012345, "0.00012345"},
        ShowCase{0.00001, "1E-5"}, ShowCase{0.000015, "1.5E-5"}, ShowCase{0.00009999999999999995, "0.0001"},
        ShowCase{9.99999999999999e-5, "9.99999999999999E-5"}, ShowCase{0.001, "0.001"}, ShowCase{0.1, "0.1"},
        ShowCase{std::nextafter(90.0, 0.0), "90"}, ShowCase{std::nextafter(90.0, 100.0), "90"},
        ShowCase{90.0000000000004, "90.0000000000004"}, ShowCase{DBL_MAX, "1.79769313486232E308"},
        ShowCase{-DBL_MAX, "-1.79769313486232E308"}, ShowCase{1e308, "1E308"}, ShowCase{1e-300, "1E-300"},
        ShowCase{-1e-300, "-1E-300"}, ShowCase{DBL_MIN, "2.2250738585072E-308"},
        ShowCase{std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"}, ShowCase{1e16, "1E16"},
        ShowCase{1e22, "1E22"}, ShowCase{1e23, "1E23"}, ShowCase{9007199254740992, "9.00719925474099E15"},
        ShowCase{12345678901234567890.0, "1.23456789012346E19"}, ShowCase{4.33012701892219e15, "4.33012701892219E15"},
        ShowCase{123.456, "123.456"}, ShowCase{0.5e-3, "0.0005"}, ShowCase{-7.0e-10, "-7E-10"}),
    [](const testing::TestParamInfo<ShowCase> &info) { return "case" + std::to_string(info.index); });

TEST(NumberToText, WritesTheCurrentSeparator)
{
    const NumberFormat comma{","};
    EXPECT_EQ(NumberToText(1.5, comma), "1,5");
    EXPECT_EQ(NumberToText(1.5e-5, comma), "1,5E-5");
    EXPECT_EQ(NumberToText(-0.25, comma), "-0,25");
    EXPECT_EQ(NumberToText(1234567.5, comma), "1234567,5");  // never a thousands separator
    EXPECT_EQ(NumberToText(0.5, NumberFormat{"\xD9\xAB"}), "0\xD9\xAB"
                                                           "5");
}

// The C library's %.15g rounds the exact value correctly and switches to the
// exponent form at the same magnitudes; away from a rounding tie at the 16th
// digit the display text must carry the same digits.
std::string FromPrintf(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    std::string text(buffer);
    // Without an exponent the two forms are the same. Otherwise the C library's "1e-05" has to
    // become "1E-5": the sign is noted and removed, then the padding zeros go, and a plus sign is
    // not written.
    const auto e = text.find('e');
    if (e == std::string::npos)
        return text;
    std::string exponent = text.substr(e + 1);
    const bool negative = exponent[0] == '-';
    exponent.erase(0, 1);
    // The upper bound of size() - 1 keeps one digit even if all are zeros, when find_first_not_of
    // returns npos.
    exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
    return text.substr(0, e) + "E" + (negative ? "-" : "") + exponent;
}

// Looks at the 16th to 18th significant digits, at indexes 15 to 17 once the point is skipped. A
// tie has 500 there and a value just below it 499. For 9007199254740992 they are 200, so that
// value is compared.
bool NearRoundingTie(double value)
{
    char buffer[64];
    // The sign is removed first, so that buffer[0] is the leading digit and buffer[1] the point.
    std::snprintf(buffer, sizeof buffer, "%.24e", std::fabs(value));
    const std::string digits = std::string(1, buffer[0]) + std::string(buffer + 2, 23);
    const std::string next = digits.substr(15, 3);
    return next == "499" || next == "500";
}

TEST(NumberToText, AgreesWithCorrectRoundingAwayFromTies)
{
    std::mt19937_64 random(20240611);
    int compared = 0;
    for (int i = 0; i < 200000; ++i) {
        const double value = std::bit_cast<double>(random());
        // Zero is left out because printf writes negative zero as "-0", where the display text is
        // "0".
        if (!std::isfinite(value) || value == 0 || NearRoundingTie(value))
            continue;
        ++compared;
        ASSERT_EQ(NumberToText(value, kPoint), FromPrintf(value)) << std::hexfloat << value;
    }
    // Guards against a filter that skips too much: more than half of the drawn values must really
    // have been compared.
    EXPECT_GT(compared, 100000);
}

// Writing into a string that already holds a longer or shorter text gives
// exactly the returned display text.
TEST(NumberToText, IntoAStringReplacesItsText)
{
    std::string text = "an earlier, much longer text than any display text";
    for (const double value : {1.0 / 3, -2.5, 1e-300, 0.00012345, 123456789012345.0, 6.0}) {
        NumberToText(value, kPoint, text);
        EXPECT_EQ(text, NumberToText(value, kPoint));
    }
    text = "x";
    NumberToText(0.0, kPoint, text);
    EXPECT_EQ(text, "0");
}

// Numbers near powers of ten stress the decimal exponent.
TEST(NumberToText, AgreesNearEveryPowerOfTen)
{
    // The range runs from the lowest power of ten that does not read as zero in a double, 1e-323,
    // to the highest finite one, 1e308.
    for (int p = -323; p <= 308; ++p) {
        const double power = std::strtod(("1e" + std::to_string(p)).c_str(), nullptr);
        for (const double value : {std::nextafter(power, 0.0), power, std::nextafter(power, INFINITY)}) {
            if (value == 0 || !std::isfinite(value) || NearRoundingTie(value))
                continue;
            ASSERT_EQ(NumberToText(value, kPoint), FromPrintf(value)) << std::hexfloat << value;
        }
    }
}

// Display text, read back and stored, gives the same display text again.
TEST(NumberToText, ReadsBackToTheSameText)
{
    std::mt19937_64 random(7);
    for (int i = 0; i < 100000; ++i) {
        const double value = std::bit_cast<double>(random());
        // Above this limit the text can round up to 1.79769313486232E308, as it does for DBL_MAX,
        // and that is too large to store as a double again.
        if (!std::isfinite(value) || std::fabs(value) > 1.79769313486231e308)
            continue;
        const std::string text = NumberToText(value, kPoint);
        // The texts are compared, not the values, since 15 digits do not tell all doubles apart.
        // The last check shows it: the neighbour just below 90 is written "90" and comes back as
        // 90 itself.
        ASSERT_EQ(NumberToText(StoreDouble(TextToNumber(text, kPoint)), kPoint), text) << std::hexfloat << value;
    }
    EXPECT_EQ(StoreDouble(TextToNumber(NumberToText(std::nextafter(90.0, 0.0), kPoint), kPoint)), 90.0);
}

}  // namespace
}  // namespace keskor::numeric
