/*
 * Checks how text is read into an extended value, bit for bit where rounding matters. Tables list
 * accepted and refused texts and the handling of the separator. Random long numbers are compared
 * with DigitByDigit, a plain model that rounds after every step and then scales by a power of ten.
 * StoreDouble narrows some results, which separates the limits of the extended type from those of
 * a double. The last test changes the control word of the arithmetic unit, which all the code on
 * the thread shares, and must load the program's setting again before it ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "numeric/NumberText.h"
#include "numeric/PowerOfTenScaling.h"
#include "numeric/checked/CheckedArithmetic.h"
#include "platform/x87/FpuControl.h"

namespace keskor::numeric {
namespace {

const NumberFormat kPoint{"."};

struct ReadCase {
    std::string text;
    long double expected;
};

void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << '"' << c.text << '"';
}

class TextToNumberReads : public testing::TestWithParam<ReadCase> {};

TEST_P(TextToNumberReads, GivesTheExtendedValue)
{
    const ReadCase &c = GetParam();
    const Extended value = TextToNumber(c.text, kPoint);
    EXPECT_EQ(value, c.expected) << '"' << c.text << '"';
    // Negative zero compares equal to zero, so the sign of "-0" and "-." needs a check of its own.
    EXPECT_EQ(std::signbit(value), std::signbit(c.expected)) << '"' << c.text << '"';
}

// A lone separator counts as zero, and an exponent mark without digits is ignored, so "1e" and
// "1e-" are both 1. 18446744073709551617 is 2^64 + 1, halfway between two extended values, and
// comes out as 2^64.
INSTANTIATE_TEST_SUITE_P(
    Table, TextToNumberReads,
    testing::Values(ReadCase{"12", 12}, ReadCase{"+12", 12}, ReadCase{" 12 ", 12}, ReadCase{"   12", 12},
                    ReadCase{"-0.5", -0.5L}, ReadCase{".5", 0.5L}, ReadCase{"5.", 5}, ReadCase{".", 0},
                    ReadCase{"-.", -0.0L}, ReadCase{"+.", 0}, ReadCase{"-0", -0.0L}, ReadCase{"1e3", 1000},
                    ReadCase{"1E+03", 1000}, ReadCase{"1e", 1}, ReadCase{"1e+", 1}, ReadCase{"1e-", 1},
                    ReadCase{"2.5e-1", 0.25L}, ReadCase{"1e0000000000005", 100000},
                    // 0.1 is one division by ten: the nearest extended value.
                    ReadCase{"0.1", 0.1L}, ReadCase{"123.456", 123456.0L / 1000},
                    ReadCase{"0000000000000000000000000000000000000007", 7},
                    // Digits beyond the 64-bit significand are rounded in as they come.
                    ReadCase{"18446744073709551617", 18446744073709551616.0L}, ReadCase{"1e27", 1e27L}),
    [](const testing::TestParamInfo<ReadCase> &info) { return "case" + std::to_string(info.index); });

class TextToNumberRejects : public testing::TestWithParam<std::string> {};

TEST_P(TextToNumberRejects, WithTheWholeTextInTheMessage)
{
    const std::string &text = GetParam();
    try {
        TextToNumber(text, kPoint);
        // FAIL records the failure and returns without throwing, so the handler below sees nothing
        // but errors from the conversion. An exception of another type leaves the test and fails
        // it as well.
        FAIL() << "accepted \"" << text << '"';
    } catch (const EConvertError &error) {
        const std::string expected = "'" + text + "' is not a valid floating point value";
        EXPECT_EQ(error.Message(), expected);
    }
}

// Blanks are accepted around a number, but not tabs, no-break spaces or blanks inside it. The text
// with a zero byte is built with its length, since a plain literal would end at that byte and
// become the valid "1".
INSTANTIATE_TEST_SUITE_P(
    Table, TextToNumberRejects,
    testing::Values("", "   ", "-", "+", "1,5", "1 000", "1.5.2", "0x10", "\t1", "1\t", "e5", "E", "abc", "--1", "+-1",
                    "- 1", "inf", "nan", "1e5e", "1e+-5", "1..", "..1", "1e1.5",
                    "\xC2\xA0"
                    "1",
                    "1\xC2\xA0", "\xFF", std::string("1\0", 2), "\xD9\xA1",
                    // Beyond the extended range, or an exponent digit left over.
                    "1e4999", "1e5000", "1e5001", "-1e4933", std::string(5000, '9'), "1" + std::string(4940, '0')),
    [](const testing::TestParamInfo<std::string> &info) { return "case" + std::to_string(info.index); });

TEST(TextToNumber, ExtremeExponentsAndLengths)
{
    // Scaled quietly down to nothing, even past the largest power in the table.
    EXPECT_EQ(StoreDouble(TextToNumber("1e-4999", kPoint)), 0.0);
    // The 1 stands at the 6001st decimal place, far below the smallest extended value, so the
    // result is exactly zero.
    EXPECT_EQ(TextToNumber("0." + std::string(6000, '0') + "1", kPoint), 0);
    // A zero stays zero whatever the exponent, while "1e4999" is refused as too large.
    EXPECT_EQ(TextToNumber("0e4999", kPoint), 0);
    // Leading zeros do not count towards the size of the number, however many there are.
    EXPECT_EQ(TextToNumber(std::string(10000, '0') + "1", kPoint), 1);
    // This is too small for a double but well within the extended range, so it must keep both its
    // sign and a value other than zero.
    const Extended tiny = TextToNumber("-1e-400", kPoint);
    EXPECT_LT(tiny, 0);
    EXPECT_GT(tiny, -1e-399L);
    // Subnormal doubles pass without an error.
    EXPECT_EQ(StoreDouble(TextToNumber("4.9406564584124654e-324", kPoint)), 0x1p-1074);
    // The largest value that still fits: 1.189731495357231765e4932.
    EXPECT_GT(TextToNumber("1.1897314953572317e4932", kPoint), 1e4932L);
}

// The conversion written plainly: value <- value x 10, value <- value + digit
// for every digit, each step rounded to extended, then the scaling.
Extended DigitByDigit(std::string_view integerDigits, std::string_view fractionDigits, int exponent, bool negative)
{
    // Being volatile, the value is stored and loaded again at each step, so the compiler cannot
    // merge the multiplication and the addition into a single rounding.
    volatile Extended value = 0;
    for (const std::string_view digits : {integerDigits, fractionDigits}) {
        for (const char digit : digits) {
            value = value * 10;
            value = value + (digit - '0');
        }
    }
    // The fraction digits were read as if they were whole ones, so their count comes off the
    // exponent: 12.34e5 gives 1234 and 5 - 2 = 3, which is 1234000. The cast to a signed type
    // matters, because with an unsigned size a negative difference would wrap around.
    Extended scaled = detail::ScaleByPowerOfTen(value, exponent - static_cast<std::int64_t>(fractionDigits.size()));
    // The sign comes last, so that a zero turns into negative zero as it does in the conversion.
    return negative ? -scaled : scaled;
}

// The digits may begin with zeros, and a count of 0 gives an empty string, which stands for a
// missing whole or fraction part.
std::string RandomDigits(std::mt19937_64 &random, std::size_t count)
{
    std::string digits(count, '0');
    for (char &digit : digits)
        digit = static_cast<char>('0' + random() % 10);
    return digits;
}

// Long digit strings, leading zeros, and values on both sides of 2^63 and
// 2^64 must come out exactly as the digit-by-digit steps give them.
TEST(TextToNumber, AgreesWithTheDigitByDigitSteps)
{
    std::vector<std::string> wholes = {"9223372036854775807",
                                       "9223372036854775808",
                                       "18446744073709551615",
                                       "18446744073709551616",
                                       "9999999999999999999",
                                       "99999999999999999999",
                                       "10000000000000000000",
                                       "0000000000000000000099999999999999999999",
                                       "1234567890123456789012345678901234567890",
                                       "",
                                       "0"};
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 20000; ++i) {
        // Lengths run from 0 to 25 digits, which passes the 20 digits of 2^64. A quarter of the
        // numbers then get up to 21 zeros in front, so that the length of the text says little
        // about its value.
        std::string whole = RandomDigits(random, random() % 26);
        if (random() % 4 == 0)
            whole.insert(0, random() % 22, '0');
        wholes.push_back(whole);
    }
    for (std::size_t i = 0; i < wholes.size(); ++i) {
        const std::string &whole = wholes[i];
        std::string fraction = RandomDigits(random, random() % 24);
        // With no whole part, extra zeros move the first significant digit further behind the
        // separator.
        if (whole.empty() && random() % 2 == 0)
            fraction.insert(0, random() % 20, '0');
        const int exponent = static_cast<int>(random() % 80) - 40;
        const bool negative = random() % 2 == 0;
        std::string text = negative ? "-" : "";
        // The separator is always written, so two empty parts leave a lone ".", which is a valid
        // zero. An exponent of 0 is left out, which gives texts without one as well.
        text += whole + "." + fraction;
        if (exponent != 0)
            text += "e" + std::to_string(exponent);
        const Extended expected = DigitByDigit(whole, fraction, exponent, negative);
        const Extended value = TextToNumber(text, kPoint);
        ASSERT_EQ(value, expected) << text;
        ASSERT_EQ(std::signbit(value), std::signbit(expected)) << text;
    }
}

TEST(TextToNumber, StoredBeyondTheDoubleRangeOverflows)
{
    // 1e400 fits the extended range, so reading it succeeds, and the overflow comes when it is
    // stored as a double.
    const Extended big = TextToNumber("1e400", kPoint);
    EXPECT_THROW(StoreDouble(big), EOverflow);
    EXPECT_EQ(StoreDouble(TextToNumber("1.79769313486231e308", kPoint)), 1.79769313486231e308);
}

// When valid is false the text must be refused, and the expected value is not looked at.
struct SeparatorCase {
    std::string separator;
    std::string text;
    bool valid;
    long double expected;
};

void PrintTo(const SeparatorCase &c, std::ostream *os)
{
    *os << c.separator << " \"" << c.text << '"';
}

class TextToNumberSeparator : public testing::TestWithParam<SeparatorCase> {};

TEST_P(TextToNumberSeparator, UsesTheCurrentSeparatorOnly)
{
    const SeparatorCase &c = GetParam();
    const NumberFormat format{c.separator};
    if (c.valid) {
        EXPECT_EQ(TextToNumber(c.text, format), c.expected);
    } else {
        EXPECT_THROW(TextToNumber(c.text, format), EConvertError);
    }
}

// A separator of two bytes has to match as a whole: its first byte alone is refused. A second
// separator is refused too, so "1,000,5" cannot pass as a number with grouped thousands.
INSTANTIATE_TEST_SUITE_P(Table, TextToNumberSeparator,
                         testing::Values(SeparatorCase{",", "1,5", true, 1.5L}, SeparatorCase{",", "1.5", false, 0},
                                         SeparatorCase{",", ",", true, 0}, SeparatorCase{",", "1,5e1", true, 15},
                                         SeparatorCase{",", "1,000,5", false, 0},
                                         SeparatorCase{"\xD9\xAB",
                                                       "1\xD9\xAB"
                                                       "5",
                                                       true, 1.5L},
                                         SeparatorCase{"\xD9\xAB", "1\xD9", false, 0},
                                         SeparatorCase{"\xD9\xAB", "1.5", false, 0}),
                         [](const testing::TestParamInfo<SeparatorCase> &info) {
                             return "case" + std::to_string(info.index);
                         });

// The conversion masks everything while it works, runs at 64-bit precision
// whatever the caller's setting, and leaves neither flags nor a changed setting.
TEST(TextToNumber, LeavesTheArithmeticUnitAsItFoundIt)
{
    // The lower precision is set on purpose: if the conversion worked with it, 0.1 would be
    // rounded to 53 bits and differ from 0.1L.
    constexpr std::uint16_t kDoublePrecision = 0x027F;
    platform::Set8087CW(kDoublePrecision);
    const Extended tenth = TextToNumber("0.1", kPoint);
    EXPECT_EQ(platform::Get8087CW(), kDoublePrecision);
    // A refused text leaves by an exception, and the caller's setting must be back on that way
    // too.
    EXPECT_THROW(TextToNumber("1e4999", kPoint), EConvertError);
    EXPECT_EQ(platform::Get8087CW(), kDoublePrecision);
    // The program's own setting has to return before the comparison, and before later tests run on
    // the same thread.
    platform::LoadProgramFpuSetting();
    EXPECT_EQ(tenth, 0.1L);

    // Here the digits alone pass the extended range, without an exponent. The overflow must end as
    // a conversion error and leave no exception flag behind.
    EXPECT_THROW(TextToNumber(std::string(5000, '9'), kPoint), EConvertError);
    EXPECT_EQ(platform::GetFpuStatus() & platform::kFpuExceptionFlags, 0);
    EXPECT_EQ(platform::Get8087CW(), platform::kProgramControlWord);
    // An ordinary checked addition right after the refused text must still give its result instead
    // of reporting an error left over from the conversion.
    EXPECT_EQ(Add(1, 2), 3);
}

}  // namespace
}  // namespace keskor::numeric
