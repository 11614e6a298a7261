/*
 * Checks the extended-precision arithmetic and angle functions on the x87 unit: their values,
 * their exceptions and the state they leave behind. Tables of deferred calls compare results as
 * text or expect an EMathError with a given message. The last test runs many operands through each
 * library function and through the bare operation, turns both endings into an Outcome and compares
 * them. All of this shares the unit's control and status words, and status flags stay set until
 * cleared, so both runners load the program's setting before they start.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "numeric/NumberText.h"
#include "numeric/checked/CheckedArithmetic.h"
#include "platform/x87/FpuControl.h"

namespace keskor::numeric {
namespace {

const NumberFormat kPoint{"."};

std::string Shown(Extended value)
{
    // Narrowing to double first drops the low bits in which an extended result may miss a round
    // value, so the sine of 30 degrees can read 0.5. StoreDouble raises overflow for values beyond
    // double.
    return NumberToText(StoreDouble(value), kPoint);
}

// An extended value's 80 bits: the 64-bit significand and the sign with the
// exponent.
std::pair<std::uint64_t, std::uint16_t> Bits(Extended value)
{
    // An extended value takes more room in memory than its 80 bits, and the padding has no defined
    // content. Copying out just the two meaningful parts keeps padding out of the comparison.
    std::uint64_t significand = 0;
    std::uint16_t exponent = 0;
    std::memcpy(&significand, &value, sizeof significand);
    // The sign and exponent follow directly after the eight bytes of the significand.
    std::memcpy(&exponent, reinterpret_cast<const char *>(&value) + sizeof significand, sizeof exponent);
    return {significand, exponent};
}

TEST(Angles, ConstantsAreTheNearestExtendedValues)
{
    // pi, pi/180 and 180/pi rounded to 64 significant bits.
    EXPECT_EQ(Bits(kPi), Bits(0xC90FDAA22168C235p-62L));
    // The hexadecimal literals give all 64 significand bits exactly, so no decimal conversion in
    // the test can hide an error in the last bit.
    EXPECT_EQ(Bits(DegreesToRadians(1)), Bits(0x8EFA351294E9C8AEp-69L));
    EXPECT_EQ(Bits(RadiansToDegrees(1)), Bits(0xE52EE0D31E0FBDC3p-58L));
    // The rounded products land exactly on pi and 180.
    EXPECT_EQ(Bits(DegreesToRadians(180)), Bits(kPi));
    EXPECT_EQ(Bits(RadiansToDegrees(kPi)), Bits(180.0L));
}

struct AngleCase {
    // Contains spaces, dots and signs, which a test name may not, so it appears in messages only
    // and the tests are named by index.
    const char *name;
    // Held as a function so that the calculation runs inside the test body and not while the table
    // is being built.
    std::function<Extended()> compute;
    std::string shown;
};

void PrintTo(const AngleCase &c, std::ostream *os)
{
    *os << c.name;
}

class AngleFunctions : public testing::TestWithParam<AngleCase> {};

TEST_P(AngleFunctions, ShowAsExpected)
{
    EXPECT_EQ(Shown(GetParam().compute()), GetParam().shown) << GetParam().name;
}

// Cosines and sines are tried at the ends of their domain, -1 and 1, where a slight excess would
// be a fault. For atan2 the signs select the quadrant: -1 and -1 have the ratio 1, which alone
// would give 45 degrees, but the expected angle is -135.
INSTANTIATE_TEST_SUITE_P(
    Table, AngleFunctions,
    testing::Values(AngleCase{"acos 0", [] { return RadiansToDegrees(ArcCosine(0)); }, "90"},
                    AngleCase{"acos 0.5", [] { return RadiansToDegrees(ArcCosine(0.5)); }, "60"},
                    AngleCase{"acos -0.5", [] { return RadiansToDegrees(ArcCosine(-0.5)); }, "120"},
                    AngleCase{"acos -1", [] { return RadiansToDegrees(ArcCosine(-1)); }, "180"},
                    AngleCase{"acos 1", [] { return RadiansToDegrees(ArcCosine(1)); }, "0"},
                    AngleCase{"asin 1", [] { return RadiansToDegrees(ArcSine(1)); }, "90"},
                    AngleCase{"asin -1", [] { return RadiansToDegrees(ArcSine(-1)); }, "-90"},
                    AngleCase{"asin 0.5", [] { return RadiansToDegrees(ArcSine(0.5)); }, "30"},
                    AngleCase{"sin 30", [] { return Sine(DegreesToRadians(30)); }, "0.5"},
                    AngleCase{"sin 90", [] { return Sine(DegreesToRadians(90)); }, "1"},
                    AngleCase{"sin -90", [] { return Sine(DegreesToRadians(-90)); }, "-1"},
                    AngleCase{"atan2 1 0", [] { return RadiansToDegrees(ArcTangent2(1, 0)); }, "90"},
                    AngleCase{"atan2 0 -1", [] { return RadiansToDegrees(ArcTangent2(0, -1)); }, "180"},
                    AngleCase{"atan2 -1 -1", [] { return RadiansToDegrees(ArcTangent2(-1, -1)); }, "-135"},
                    AngleCase{"atan2 0 0", [] { return ArcTangent2(0, 0); }, "0"}),
    [](const testing::TestParamInfo<AngleCase> &info) { return "case" + std::to_string(info.index); });

// Compares numbers directly, since the table's text form would hide a difference in the last bits.
TEST(Angles, ExactValues)
{
    EXPECT_EQ(StoreDouble(RadiansToDegrees(ArcCosine(0))), 90.0);
    EXPECT_EQ(ArcCosine(1), 0);
    EXPECT_EQ(ArcCosine(-1), kPi);
    EXPECT_EQ(ArcTangent2(0, -1), kPi);
    // fsin leaves large operands unreduced; the sine is then 0.
    EXPECT_EQ(Sine(0x1p63L), 0);
    EXPECT_EQ(Sine(-0x1p63L), 0);
    EXPECT_EQ(Sine(1e300L), 0);
    // 2^62 is still within fsin's range, so it must reach the instruction and must not be cut off
    // to 0 with the larger operands.
    EXPECT_NE(Sine(0x1p62L), 0);
}

struct FaultCase {
    const char *name;
    std::function<void()> operation;
    std::string message;
};

void PrintTo(const FaultCase &c, std::ostream *os)
{
    *os << c.name;
}

class ArithmeticFaults : public testing::TestWithParam<FaultCase> {};

// Each fault ends with its message, puts the program's setting back and
// leaves no flag for the next operation to trip over.
TEST_P(ArithmeticFaults, RaiseTheirMessageAndResetTheUnit)
{
    const FaultCase &c = GetParam();
    // Only EMathError and its descendants are caught here; an exception of another type leaves the
    // body and fails the test.
    try {
        c.operation();
        // FAIL records the failure and returns from the test without throwing, so the handler
        // below does not see it and the later checks are skipped.
        FAIL() << c.name << " raised nothing";
    } catch (const EMathError &error) {
        EXPECT_EQ(std::string(error.what()), c.message) << c.name;
    }
    EXPECT_EQ(platform::Get8087CW(), platform::kProgramControlWord);
    // Only the three flags that stand for faults must be clear; inexact or underflow may remain
    // set.
    EXPECT_EQ(platform::GetFpuStatus() & (platform::kFpuInvalid | platform::kFpuZeroDivide | platform::kFpuOverflow),
              0);
    // A quarter is exact in binary, so rounding cannot affect this check; it fails only if the
    // unit was left in a state that spoils the next operation.
    EXPECT_EQ(Div(1, 4), 0.25L);
}

const char *const kInvalid = "Invalid floating point operation";
const char *const kZeroDivide = "Floating point division by zero";
const char *const kOverflow = "Floating point overflow";

// Zero by zero is an invalid operation, and only a nonzero number over zero is a division by zero.
// The overflow rows pass the extended limit of about 1.19e4932: 1e4000 · 1e4000 is 1e8000, and
// 1.1e4932 twice is 2.2e4932. The store rows use values that fit extended but exceed double's
// 1.797e308.
INSTANTIATE_TEST_SUITE_P(Table, ArithmeticFaults,
                         testing::Values(FaultCase{"1/0", [] { Div(1, 0); }, kZeroDivide},
                                         FaultCase{"-1/0", [] { Div(-1, 0); }, kZeroDivide},
                                         FaultCase{"0/0", [] { Div(0, 0); }, kInvalid},
                                         FaultCase{"sqrt -1", [] { Sqrt(-1); }, kInvalid},
                                         FaultCase{"acos 1.0000001", [] { ArcCosine(1.0000001L); }, kInvalid},
                                         FaultCase{"acos -2", [] { ArcCosine(-2); }, kInvalid},
                                         FaultCase{"asin 1.5", [] { ArcSine(1.5L); }, kInvalid},
                                         FaultCase{"mul", [] { Mul(1e4000L, 1e4000L); }, kOverflow},
                                         FaultCase{"add", [] { Add(1.1e4932L, 1.1e4932L); }, kOverflow},
                                         FaultCase{"sub", [] { Sub(-1.1e4932L, 1.1e4932L); }, kOverflow},
                                         FaultCase{"div", [] { Div(1e4000L, 1e-4000L); }, kOverflow},
                                         FaultCase{"store", [] { StoreDouble(1e400L); }, kOverflow},
                                         FaultCase{"store negative", [] { StoreDouble(-1.8e308L); }, kOverflow}),
                         [](const testing::TestParamInfo<FaultCase> &info) {
                             return "case" + std::to_string(info.index);
                         });

TEST(Arithmetic, UnderflowAndInexactPassSilently)
{
    // 1e-400 lies far below the smallest double, about 4.9e-324, and becomes 0 without an
    // exception. The next line stores that smallest double itself, which must survive.
    EXPECT_EQ(StoreDouble(1e-400L), 0.0);
    EXPECT_EQ(StoreDouble(0x1p-1074L), 0x1p-1074);
    EXPECT_GT(Mul(1e-4000L, 1e-900L), 0);  // extended subnormal
    EXPECT_EQ(Div(1, 3), 1.0L / 3);
    EXPECT_EQ(Sqrt(2), std::numbers::sqrt2_v<long double>);
    EXPECT_EQ(StoreDouble(DBL_MAX), DBL_MAX);
}

// What a checked operation ends with: its fault, or its value.
enum class Ending {
    // The order matters: PrintTo uses the enumerator's number as an index into its table of names.
    Value,
    Invalid,
    ZeroDivide,
    Overflow
};

struct Outcome {
    Ending ending = Ending::Value;
    // Meaningful only when the ending is Value; the runners leave it 0 for a fault.
    long double value = 0;
};

// Stricter than == on the numbers for zeros, and looser for NaNs, so that two runs count as equal
// exactly when they ended alike.
bool operator==(const Outcome &a, const Outcome &b)
{
    if (a.ending != b.ending)
        return false;
    // Two equal faults match whatever their values, because a fault delivers no result.
    if (a.ending != Ending::Value)
        return true;
    // A NaN is unequal even to itself, so two NaN results need this separate test.
    if (std::isnan(a.value) || std::isnan(b.value))
        return std::isnan(a.value) && std::isnan(b.value);
    // 0.0 == -0.0 holds, so the sign is compared as well; otherwise -1 · 0 giving +0 in place of
    // -0 would pass.
    return a.value == b.value && std::signbit(a.value) == std::signbit(b.value);
}

void PrintTo(const Outcome &o, std::ostream *os)
{
    static const char *const kNames[] = {"value", "invalid", "zero divide", "overflow"};
    *os << kNames[static_cast<int>(o.ending)] << ' ' << static_cast<double>(o.value);
}

long double Opaque(long double x)
{
    // The empty instruction claims to read and change the value in the top stack register. The
    // compiler must then forget what it knew of it and cannot work out the operation in advance,
    // which would leave the unit's flags untouched.
    asm volatile("" : "+t"(x));
    return x;
}

// The plain way to find a fault: clear the flags, do the one operation,
// read the status word.
Outcome ByStatusWord(const std::function<long double()> &operation)
{
    // Flags accumulate, so one left from an earlier operation would be taken for a fault of this
    // one.
    platform::LoadProgramFpuSetting();
    const long double value = Opaque(operation());
    // Has to be read before the setting is loaded again, because that clears the flags.
    const std::uint16_t status = platform::GetFpuStatus();
    platform::LoadProgramFpuSetting();
    // Inexact is ignored: LDBL_MAX + LDBL_MAX sets it together with overflow, and the ending is
    // Overflow.
    if ((status & platform::kFpuInvalid) != 0)
        return {Ending::Invalid};
    if ((status & platform::kFpuZeroDivide) != 0)
        return {Ending::ZeroDivide};
    if ((status & platform::kFpuOverflow) != 0)
        return {Ending::Overflow};
    return {Ending::Value, value};
}

Outcome ByLibrary(const std::function<long double()> &operation)
{
    // Gives the library the same clean start as the bare operation, so neither depends on which of
    // the two ran first.
    platform::LoadProgramFpuSetting();
    // Each exception class maps to the ending that ByStatusWord derives from the matching flag.
    // Any other exception passes through and fails the test.
    try {
        return {Ending::Value, operation()};
    } catch (const EInvalidOp &) {
        return {Ending::Invalid};
    } catch (const EZeroDivide &) {
        return {Ending::ZeroDivide};
    } catch (const EOverflow &) {
        return {Ending::Overflow};
    }
}

// Zeros, ordinary values, both ends of the extended and double ranges,
// values that round past the largest double, infinities and a NaN.
const std::vector<long double> &Operands()
{
    // Some values sit next to a limit. 1e2466 squared is 1e4932, just inside the extended range.
    // 0x1.fffffffffffff8p1023 lies halfway between the largest double and 2^1024; a tie goes to
    // the even neighbour, so storing it overflows. 0x1p-1080 is below the smallest double,
    // 2^-1074, and stores as 0 without a fault.
    static const std::vector<long double> operands = {0.0L,
                                                      -0.0L,
                                                      1,
                                                      -1,
                                                      0.5L,
                                                      3,
                                                      -7,
                                                      0x1p63L,
                                                      1e-4950L,
                                                      0x1p-16382L,
                                                      -0x1p-16382L,
                                                      1e-4000L,
                                                      1e2466L,
                                                      1e4000L,
                                                      -1e4000L,
                                                      LDBL_MAX,
                                                      -LDBL_MAX,
                                                      DBL_MAX,
                                                      -DBL_MAX,
                                                      0x1.fffffffffffff7ffp1023L,
                                                      0x1.fffffffffffff8p1023L,
                                                      -0x1.fffffffffffff8p1023L,
                                                      0x1p-1080L,
                                                      std::numeric_limits<long double>::infinity(),
                                                      -std::numeric_limits<long double>::infinity(),
                                                      std::numeric_limits<long double>::quiet_NaN()};
    return operands;
}

// Each operation is checked by its result and reads the status word only
// when the result is not finite; it must end exactly as a read of the
// status word after every operation would have it end.
TEST(Arithmetic, FaultsAreFoundAsTheStatusWordShowsThem)
{
    for (const long double a : Operands()) {
        const auto unary = [&](const char *name, const std::function<long double()> &checked,
                               const std::function<long double()> &plain) {
            // The order in which the two arguments are evaluated is not fixed, which does no harm
            // because each runner resets the unit itself.
            EXPECT_EQ(ByLibrary(checked), ByStatusWord(plain)) << name << ' ' << static_cast<double>(a);
        };
        unary(
            "sqrt", [&] { return Sqrt(a); },
            [&] {
                long double x = Opaque(a);
                // Written as the bare instruction so that no library function's own error handling
                // comes between the operand and the flags.
                asm volatile("fsqrt" : "+t"(x));
                return x;
            });
        unary(
            "sine", [&] { return Sine(a); },
            [&] {
                long double x = Opaque(a);
                // isless does not raise the invalid flag for a NaN, as the < operator would. It is
                // false for NaNs, infinities and magnitudes from 2^63 up, so all of these are
                // expected to give 0 with no fault.
                if (!std::isless(std::fabs(x), 0x1p63L))
                    return 0.0L;  // a NaN is no fault here
                asm volatile("fsin" : "+t"(x));
                return x;
            });
        unary(
            "store", [&] { return static_cast<long double>(StoreDouble(a)); },
            [&] {
                // Overflow to double arises only when the value is really narrowed; volatile
                // forces the store to memory.
                volatile double stored = static_cast<double>(Opaque(a));
                return static_cast<long double>(stored);
            });
        // Runs over the full list again, so each pair comes up in both orders. Subtraction,
        // division and atan2 need that: 1 by 0 is a fault, 0 by 1 is not.
        for (const long double b : Operands()) {
            const auto binary = [&](const char *name, const std::function<long double()> &checked,
                                    const std::function<long double()> &plain) {
                EXPECT_EQ(ByLibrary(checked), ByStatusWord(plain))
                    << name << ' ' << static_cast<double>(a) << ' ' << static_cast<double>(b);
            };
            binary(
                "add", [&] { return Add(a, b); }, [&] { return Opaque(a) + Opaque(b); });
            binary(
                "sub", [&] { return Sub(a, b); }, [&] { return Opaque(a) - Opaque(b); });
            binary(
                "mul", [&] { return Mul(a, b); }, [&] { return Opaque(a) * Opaque(b); });
            binary(
                "div", [&] { return Div(a, b); }, [&] { return Opaque(a) / Opaque(b); });
            binary(
                "atan2", [&] { return ArcTangent2(a, b); },
                [&] {
                    long double angle;
                    // fpatan takes the arctangent of st(1) over st(0) and pops the stack, leaving
                    // the angle on top. So b, the x part, goes into st(0) and a, the y part, into
                    // st(1); naming st(1) as clobbered tells the compiler that the operand has
                    // been popped.
                    asm volatile("fpatan" : "=t"(angle) : "0"(Opaque(b)), "u"(Opaque(a)) : "st(1)");
                    return angle;
                });
        }
    }
}

}  // namespace
}  // namespace keskor::numeric
