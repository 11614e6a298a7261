// Whole runs of the Calculate command: the given field texts, base choice and
// notice before; the outcome and every field, the base and the notice after.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SolverTestSupport.h"
#include "solver/Triangle.h"

namespace keskor::solver {
namespace {

using namespace testing_support;
using F = Field;

// The separator is passed explicitly, so the expected texts don't depend on the locale of the
// machine.
const numeric::NumberFormat kPoint{"."};
const std::string kNotReal = "That is not a real triangle!";
const std::string kOverflow = "Floating point overflow";
const std::string kZeroDivide = "Floating point division by zero";
const std::string kInvalid = "Invalid floating point operation";

// One run of Calculate: the state going in, and the outcome and whole state expected out. The name
// becomes part of the test's name, so it may hold only letters, digits and underscores and must be
// unique within its list.
struct SolveCase {
    std::string name;
    Mode mode = Mode::SSS;
    TriangleState before;
    Outcome outcome;
    TriangleState after;
};

// GoogleTest finds this by argument type and uses it to print a parameter; without it a failing
// case would be shown as raw bytes.
void PrintTo(const SolveCase &c, std::ostream *os)
{
    *os << c.name;
}

// Fields start with the given inputs and "old" area and height texts, the
// notice shown (each run must hide it) and the given base.
TriangleState Before(std::initializer_list<std::pair<Field, std::string>> inputs, Base base = Base::A)
{
    // The placeholder texts in area and height reveal whether a run that stops early has left them
    // alone. The inputs are laid over this state afterwards, and fields not named stay as
    // MakeState left them.
    TriangleState s = MakeState({{F::Area, "old"}, {F::Height, "old"}}, base, true);
    for (const auto &[field, text] : inputs)
        s[field] = text;
    return s;
}

// Starts from a copy of the state before, so a field missing from the writes is expected to keep
// its old text. The base and the notice have no such default and must be stated by the caller.
TriangleState After(const TriangleState &before, std::initializer_list<std::pair<Field, std::string>> writes,
                    std::optional<Base> base, bool notice)
{
    TriangleState s = before;
    for (const auto &[field, text] : writes)
        s[field] = text;
    s.base = base;
    s.rightTriangle = notice;
    return s;
}

// Expects a run that ends before its first write. The fields and the base stay as they were, and
// the notice is still expected to be hidden, because that happens before the inputs are judged.
SolveCase Unchanged(std::string name, Mode mode, const TriangleState &before, Outcome outcome)
{
    return SolveCase{std::move(name), mode, before, std::move(outcome), After(before, {}, before.base, false)};
}

// Expects a finished run. The list must name all five texts the run writes, since one left out
// would be compared with its old content, such as "old" for the area.
SolveCase Solved(std::string name, Mode mode, const TriangleState &before,
                 std::initializer_list<std::pair<Field, std::string>> writes, Base base, bool notice)
{
    return SolveCase{std::move(name), mode, before, FinishedOutcome(), After(before, writes, base, notice)};
}

// Cases with three sides given: right triangles with the right angle at each corner, others
// measured to different bases, extreme sizes, and inputs that are refused.
std::vector<SolveCase> ThreeSidesCases()
{
    // Starts at base C so that the move is visible: the right angle is at C, so the base becomes B
    // and the height is side A, 3. The next two inputs do the same for right angles at A and B,
    // each starting from a base that has to change.
    const auto b345 = Before({{F::SideA, "3"}, {F::SideB, "4"}, {F::SideC, "5"}}, Base::C);
    const auto b543 = Before({{F::SideA, "5"}, {F::SideB, "4"}, {F::SideC, "3"}});
    const auto b453 = Before({{F::SideA, "4"}, {F::SideB, "5"}, {F::SideC, "3"}}, Base::B);
    // The same triangle is also solved to base A. Its area is 12, so the height is 24 / 8 = 3 to
    // side C and 24 / 5 = 4.8 to side A.
    const auto b558 = Before({{F::SideA, "5"}, {F::SideB, "5"}, {F::SideC, "8"}}, Base::C);
    const auto b234 = Before({{F::SideA, "2"}, {F::SideB, "3"}, {F::SideC, "4"}}, Base::B);
    // This triangle is solved twice with different bases. The angles and area must agree, and only
    // the height differs: twice the area of about 0.4958 is divided by 0.9 here and by 4.34 in the
    // second run.
    const auto bThin = Before({{F::SideA, "0.9"}, {F::SideB, "3.477"}, {F::SideC, "4.34"}});
    const auto bThin2 = Before({{F::SideA, "0.9"}, {F::SideB, "3.477"}, {F::SideC, "4.34"}}, Base::C);
    // Side C is just short of the square root of 2, but the angle facing it is so close to 90 that
    // its text reads "90". The finishing step works from that text, so it treats the triangle as
    // right and moves the base to B.
    const auto bRight = Before({{F::SideA, "1"}, {F::SideB, "1"}, {F::SideC, "1.414213562373095"}});
    // With one digit fewer, rounded up, the angle's text is 90.0000000000004. That is no longer
    // equal to 90, so base C stays and the height is 1 / 1.41421356 = 0.7071, found by division.
    const auto bNear = Before({{F::SideA, "1"}, {F::SideB, "1"}, {F::SideC, "1.4142135623731"}}, Base::C);
    // Almost a straight line, yet still a triangle: the half perimeter exceeds side C by only
    // 5E-9, which leaves an area of about 1E-4.
    const auto bFlat = Before({{F::SideA, "1"}, {F::SideB, "1"}, {F::SideC, "1.99999999"}}, Base::C);
    // The area would be about 4.3E399, beyond the largest double of about 1.8E308. The angles
    // don't depend on that size and are written before the area is computed.
    const auto bHuge = Before({{F::SideA, "1e200"}, {F::SideB, "1e200"}, {F::SideC, "1e200"}});
    // The three texts that the overflowing case expects to find already written when the error
    // ends the run. Area and height keep their placeholders there.
    const std::initializer_list<std::pair<Field, std::string>> sixty = {
        {F::AngleA, "60"}, {F::AngleB, "60"}, {F::AngleC, "60"}};
    // Negative sides of -1 pass the triangle test because the product under the root is still
    // positive, 0.1875; the height then takes the sign of the base. Sides 1, 2, 3 give a product
    // of exactly 0 and are refused. The case with "abc" in side B and an empty side C expects the
    // focus on C, which shows that empty fields are looked for before texts are converted.
    return {
        Solved("345", Mode::SSS, b345,
               {{F::AngleA, "36.869897645844"},
                {F::AngleB, "53.130102354156"},
                {F::AngleC, "90"},
                {F::Area, "6"},
                {F::Height, "3"}},
               Base::B, true),
        Solved("543", Mode::SSS, b543,
               {{F::AngleA, "90"},
                {F::AngleB, "53.130102354156"},
                {F::AngleC, "36.869897645844"},
                {F::Area, "6"},
                {F::Height, "4"}},
               Base::C, true),
        Solved("453", Mode::SSS, b453,
               {{F::AngleA, "53.130102354156"},
                {F::AngleB, "90"},
                {F::AngleC, "36.869897645844"},
                {F::Area, "6"},
                {F::Height, "3"}},
               Base::A, true),
        Solved("111", Mode::SSS, Before({{F::SideA, "1"}, {F::SideB, "1"}, {F::SideC, "1"}}, Base::B),
               {{F::AngleA, "60"},
                {F::AngleB, "60"},
                {F::AngleC, "60"},
                {F::Area, "0.433012701892219"},
                {F::Height, "0.866025403784439"}},
               Base::B, false),
        Solved("558_baseA", Mode::SSS, Before({{F::SideA, "5"}, {F::SideB, "5"}, {F::SideC, "8"}}),
               {{F::AngleA, "36.869897645844"},
                {F::AngleB, "36.869897645844"},
                {F::AngleC, "106.260204708312"},
                {F::Area, "12"},
                {F::Height, "4.8"}},
               Base::A, false),
        Solved("558_baseC", Mode::SSS, b558,
               {{F::AngleA, "36.869897645844"},
                {F::AngleB, "36.869897645844"},
                {F::AngleC, "106.260204708312"},
                {F::Area, "12"},
                {F::Height, "3"}},
               Base::C, false),
        Solved("234_baseB", Mode::SSS, b234,
               {{F::AngleA, "28.9550243718598"},
                {F::AngleB, "46.5674634422102"},
                {F::AngleC, "104.47751218593"},
                {F::Area, "2.90473750965556"},
                {F::Height, "1.93649167310371"}},
               Base::B, false),
        Solved("thin_baseA", Mode::SSS, bThin,
               {{F::AngleA, "3.76773799024373"},
                {F::AngleB, "14.7064926267584"},
                {F::AngleC, "161.525769382998"},
                {F::Area, "0.49580332813016"},
                {F::Height, "1.10178517362258"}},
               Base::A, false),
        Solved("thin_baseC", Mode::SSS, bThin2,
               {{F::AngleA, "3.76773799024373"},
                {F::AngleB, "14.7064926267584"},
                {F::AngleC, "161.525769382998"},
                {F::Area, "0.49580332813016"},
                {F::Height, "0.228480796373346"}},
               Base::C, false),
        Solved("right_by_display", Mode::SSS, bRight,
               {{F::AngleA, "45"}, {F::AngleB, "45"}, {F::AngleC, "90"}, {F::Area, "0.5"}, {F::Height, "1"}}, Base::B,
               true),
        Solved("nearly_right", Mode::SSS, bNear,
               {{F::AngleA, "44.9999999999998"},
                {F::AngleB, "44.9999999999998"},
                {F::AngleC, "90.0000000000004"},
                {F::Area, "0.5"},
                {F::Height, "0.707106781186545"}},
               Base::C, false),
        Solved("flat", Mode::SSS, bFlat,
               {{F::AngleA, "0.00572957793631856"},
                {F::AngleB, "0.00572957793631856"},
                {F::AngleC, "179.988540844127"},
                {F::Area, "9.99999990711265E-5"},
                {F::Height, "9.99999995711265E-5"}},
               Base::C, false),
        Solved("tiny", Mode::SSS, Before({{F::SideA, "0.001"}, {F::SideB, "0.001"}, {F::SideC, "0.001"}}),
               {{F::AngleA, "60"},
                {F::AngleB, "60"},
                {F::AngleC, "60"},
                {F::Area, "4.33012701892219E-7"},
                {F::Height, "0.000866025403784439"}},
               Base::A, false),
        Solved("large", Mode::SSS, Before({{F::SideA, "1e8"}, {F::SideB, "1e8"}, {F::SideC, "1e8"}}),
               {{F::AngleA, "60"},
                {F::AngleB, "60"},
                {F::AngleC, "60"},
                {F::Area, "4.33012701892219E15"},
                {F::Height, "86602540.3784439"}},
               Base::A, false),
        Solved("negative_sides", Mode::SSS, Before({{F::SideA, "-1"}, {F::SideB, "-1"}, {F::SideC, "-1"}}),
               {{F::AngleA, "60"},
                {F::AngleB, "60"},
                {F::AngleC, "60"},
                {F::Area, "0.433012701892219"},
                {F::Height, "-0.866025403784439"}},
               Base::A, false),
        Unchanged("123", Mode::SSS, Before({{F::SideA, "1"}, {F::SideB, "2"}, {F::SideC, "3"}}),
                  NoticeOutcome(kNotReal, Rejection::SidesNotATriangle)),
        Unchanged("112", Mode::SSS, Before({{F::SideA, "1"}, {F::SideB, "1"}, {F::SideC, "2"}}),
                  NoticeOutcome(kNotReal, Rejection::SidesNotATriangle)),
        Unchanged("113", Mode::SSS, Before({{F::SideA, "1"}, {F::SideB, "1"}, {F::SideC, "3"}}),
                  NoticeOutcome(kNotReal, Rejection::SidesNotATriangle)),
        Unchanged("zero_side", Mode::SSS, Before({{F::SideA, "0"}, {F::SideB, "1"}, {F::SideC, "1"}}),
                  NoticeOutcome(kNotReal, Rejection::SidesNotATriangle)),
        SolveCase{"area_overflows", Mode::SSS, bHuge, ErrorOutcome(kOverflow), After(bHuge, sixty, Base::A, false)},
        Unchanged("side_overflows", Mode::SSS, Before({{F::SideA, "1e400"}, {F::SideB, "1"}, {F::SideC, "1"}}),
                  ErrorOutcome(kOverflow)),
        Unchanged("blanks", Mode::SSS, Before({{F::SideA, "   "}, {F::SideB, "1"}, {F::SideC, "1"}}),
                  ErrorOutcome("'   ' is not a valid floating point value")),
        Unchanged("empty_before_bad_text", Mode::SSS, Before({{F::SideA, "3"}, {F::SideB, "abc"}, {F::SideC, ""}}),
                  FocusOutcome(F::SideC)),
        Unchanged("bad_third", Mode::SSS, Before({{F::SideA, "3"}, {F::SideB, "4"}, {F::SideC, "5,0"}}),
                  ErrorOutcome("'5,0' is not a valid floating point value")),
        Unchanged("empty_all", Mode::SSS, Before({}), FocusOutcome(F::SideA)),
        Unchanged("empty_B", Mode::SSS, Before({{F::SideA, "3"}, {F::SideC, "5"}}), FocusOutcome(F::SideB)),
        Unchanged("empty_C", Mode::SSS, Before({{F::SideA, "3"}, {F::SideB, "4"}}), FocusOutcome(F::SideC)),
    };
}

// Cases with sides A and B and the angle facing side A. Besides the solved ones, they fix the
// order in which the checks answer when an input fails more than one of them.
std::vector<SolveCase> TwoSidesAngleCases()
{
    // Two triangles fit these inputs, because side A is shorter than side B and faces an acute
    // angle. The expected result is the one with the acute angle b, 29.54, and not the one with
    // 150.46.
    const auto b6725 = Before({{F::SideA, "6"}, {F::SideB, "7"}, {F::AngleA, "25"}});
    // Both angles come out as 90, so only a rounding remainder is left for angle c, about 1.2E-16
    // radians. That makes side C about 2.45E-16, too small against sides of 2 to leave an area.
    const auto bRightEqual = Before({{F::SideA, "2"}, {F::SideB, "2"}, {F::AngleA, "90"}});
    // For 1.4142135623731 and 45 degrees the sine is about 1.0000000000000035: the value is
    // refused although the notice prints it as 1. A zero side A divides by zero, but with side B
    // zero as well it is 0 / 0, an invalid operation. At -60 degrees the sine of about -1.73
    // passes the test for values above one and fails in the arcsine. A zero angle fails later, in
    // the division that gives side C, still ahead of the first write.
    return {
        Solved("5_4_90", Mode::SSA, Before({{F::SideA, "5"}, {F::SideB, "4"}, {F::AngleA, "90"}}),
               {{F::SideC, "3"},
                {F::AngleB, "53.130102354156"},
                {F::AngleC, "36.869897645844"},
                {F::Area, "6"},
                {F::Height, "4"}},
               Base::C, true),
        Solved("6_7_25", Mode::SSA, b6725,
               {{F::SideC, "11.5641445894502"},
                {F::AngleB, "29.5415526237851"},
                {F::AngleC, "125.458447376215"},
                {F::Area, "17.1052653971905"},
                {F::Height, "5.70175513239684"}},
               Base::A, false),
        Solved("sine_exactly_one", Mode::SSA, Before({{F::SideA, "1"}, {F::SideB, "2"}, {F::AngleA, "30"}}, Base::C),
               {{F::SideC, "1.73205080756888"},
                {F::AngleB, "90"},
                {F::AngleC, "60"},
                {F::Area, "0.86602540378444"},
                {F::Height, "1.73205080756888"}},
               Base::A, true),
        Unchanged("sine_above_one", Mode::SSA, Before({{F::SideA, "1"}, {F::SideB, "2"}, {F::AngleA, "60"}}),
                  NoticeOutcome("I cannot solve this triangle! --> Sin(b)=1.73205080756888", Rejection::SineAboveOne)),
        Unchanged("sine_just_above_one", Mode::SSA,
                  Before({{F::SideA, "1"}, {F::SideB, "1.4142135623731"}, {F::AngleA, "45"}}),
                  NoticeOutcome("I cannot solve this triangle! --> Sin(b)=1", Rejection::SineAboveOne)),
        Unchanged("zero_side_A", Mode::SSA, Before({{F::SideA, "0"}, {F::SideB, "1"}, {F::AngleA, "30"}}),
                  ErrorOutcome(kZeroDivide)),
        Unchanged("zero_side_A_and_B", Mode::SSA, Before({{F::SideA, "0"}, {F::SideB, "0"}, {F::AngleA, "30"}}),
                  ErrorOutcome(kInvalid)),
        Unchanged("sine_below_minus_one", Mode::SSA, Before({{F::SideA, "1"}, {F::SideB, "2"}, {F::AngleA, "-60"}}),
                  ErrorOutcome(kInvalid)),
        Unchanged("zero_angle", Mode::SSA, Before({{F::SideA, "1"}, {F::SideB, "1"}, {F::AngleA, "0"}}),
                  ErrorOutcome(kZeroDivide)),
        Unchanged("angle_overflows", Mode::SSA, Before({{F::SideA, "1"}, {F::SideB, "1"}, {F::AngleA, "1e400"}}),
                  ErrorOutcome(kOverflow)),
        // An obtuse angle a facing a side no longer than side B, once the
        // sine of angle b has passed its own test.
        Unchanged("obtuse_short_side", Mode::SSA, Before({{F::SideA, "1"}, {F::SideB, "1.9"}, {F::AngleA, "150"}}),
                  NoticeOutcome(kNotReal, Rejection::ObtuseAngleFacingShorterSide)),
        Unchanged("just_obtuse_equal_sides", Mode::SSA,
                  Before({{F::SideA, "1"}, {F::SideB, "1"}, {F::AngleA, "90.0000001"}}),
                  NoticeOutcome(kNotReal, Rejection::ObtuseAngleFacingShorterSide)),
        Unchanged("obtuse_negative_side", Mode::SSA, Before({{F::SideA, "-1"}, {F::SideB, "1"}, {F::AngleA, "120"}}),
                  NoticeOutcome(kNotReal, Rejection::ObtuseAngleFacingShorterSide)),
        // The steps before that test still answer first.
        Unchanged("obtuse_sine_above_one", Mode::SSA, Before({{F::SideA, "1"}, {F::SideB, "2"}, {F::AngleA, "120"}}),
                  NoticeOutcome("I cannot solve this triangle! --> Sin(b)=1.73205080756888", Rejection::SineAboveOne)),
        Unchanged("right_short_side", Mode::SSA, Before({{F::SideA, "1"}, {F::SideB, "2"}, {F::AngleA, "90"}}),
                  NoticeOutcome("I cannot solve this triangle! --> Sin(b)=2", Rejection::SineAboveOne)),
        Unchanged("obtuse_zero_side_A", Mode::SSA, Before({{F::SideA, "0"}, {F::SideB, "1"}, {F::AngleA, "100"}}),
                  ErrorOutcome(kZeroDivide)),
        // A right angle a between equal sides: angle b is 90 too, the three
        // results are written and the finishing computation rejects them.
        SolveCase{"right_equal_sides", Mode::SSA, bRightEqual, NoticeOutcome(kNotReal, Rejection::ReadBackNotATriangle),
                  After(bRightEqual,
                        {{F::SideC, "2.45029690981724E-16"}, {F::AngleB, "90"}, {F::AngleC, "7.01958357432378E-15"}},
                        Base::A, false)},
        Unchanged("empty_all", Mode::SSA, Before({}), FocusOutcome(F::SideA)),
        Unchanged("empty_B", Mode::SSA, Before({{F::SideA, "1"}, {F::AngleA, "30"}}), FocusOutcome(F::SideB)),
        Unchanged("empty_angle", Mode::SSA, Before({{F::SideA, "1"}, {F::SideB, "2"}}), FocusOutcome(F::AngleA)),
    };
}

// Cases with side A and the angles a and b. The third angle follows from the other two, so a sum
// of exactly 180 leaves nothing for it and must be refused, not only larger sums.
std::vector<SolveCase> SideTwoAnglesCases()
{
    // The sine rule turns a zero side into two more zero sides without an error, and angle c is a
    // normal 90. These results are written first, and only the finishing step finds that there is
    // no triangle.
    const auto bZero = Before({{F::SideA, "0"}, {F::AngleA, "30"}, {F::AngleB, "60"}});
    // For 10, 30 and 60 degrees the third angle is 90, so the base moves from C to B and the
    // height is side A, 10. A zero angle a makes the divisor zero: with 30 for angle b that is a
    // division by zero, and with 0 for angle b it is 0 / 0, hence the different error.
    return {
        Solved("10_45_60", Mode::SAA, Before({{F::SideA, "10"}, {F::AngleA, "45"}, {F::AngleB, "60"}}),
               {{F::SideB, "12.2474487139159"},
                {F::SideC, "13.6602540378444"},
                {F::AngleC, "75"},
                {F::Area, "59.150635094611"},
                {F::Height, "11.8301270189222"}},
               Base::A, false),
        Solved("10_30_60", Mode::SAA, Before({{F::SideA, "10"}, {F::AngleA, "30"}, {F::AngleB, "60"}}, Base::C),
               {{F::SideB, "17.3205080756888"},
                {F::SideC, "20"},
                {F::AngleC, "90"},
                {F::Area, "86.602540378444"},
                {F::Height, "10"}},
               Base::B, true),
        Solved("2_45_45", Mode::SAA, Before({{F::SideA, "2"}, {F::AngleA, "45"}, {F::AngleB, "45"}}),
               {{F::SideB, "2"}, {F::SideC, "2.82842712474619"}, {F::AngleC, "90"}, {F::Area, "2"}, {F::Height, "2"}},
               Base::B, true),
        Unchanged("sum_180", Mode::SAA, Before({{F::SideA, "1"}, {F::AngleA, "100"}, {F::AngleB, "80"}}),
                  NoticeOutcome("Those angles are too big!", Rejection::AnglesTooBig)),
        Unchanged("sum_90_90", Mode::SAA, Before({{F::SideA, "1"}, {F::AngleA, "90"}, {F::AngleB, "90"}}),
                  NoticeOutcome("Those angles are too big!", Rejection::AnglesTooBig)),
        Unchanged("zero_angle_a", Mode::SAA, Before({{F::SideA, "5"}, {F::AngleA, "0"}, {F::AngleB, "30"}}),
                  ErrorOutcome(kZeroDivide)),
        Unchanged("zero_angles", Mode::SAA, Before({{F::SideA, "5"}, {F::AngleA, "0"}, {F::AngleB, "0"}}),
                  ErrorOutcome(kInvalid)),
        SolveCase{"zero_side", Mode::SAA, bZero, NoticeOutcome(kNotReal, Rejection::ReadBackNotATriangle),
                  After(bZero, {{F::SideB, "0"}, {F::SideC, "0"}, {F::AngleC, "90"}}, Base::A, false)},
        Unchanged("empty_all", Mode::SAA, Before({}), FocusOutcome(F::SideA)),
        Unchanged("empty_angle_a", Mode::SAA, Before({{F::SideA, "1"}, {F::AngleB, "30"}}), FocusOutcome(F::AngleA)),
        Unchanged("empty_angle_b", Mode::SAA, Before({{F::SideA, "1"}, {F::AngleA, "30"}}), FocusOutcome(F::AngleB)),
    };
}

// Takes one SolveCase per test, so each case is run, named and reported on its own.
class SolverRuns : public testing::TestWithParam<SolveCase> {};

TEST_P(SolverRuns, EndAndWriteAsExpected)
{
    const SolveCase &c = GetParam();
    // The parameter is const and shared, while Calculate changes the state it is given, so the run
    // works on a copy.
    TriangleState state = c.before;
    const Outcome outcome = Calculate(c.mode, state, kPoint);
    // Outcome and state are checked separately without stopping at the first, so a failure shows
    // both how the run ended and what it wrote.
    EXPECT_TRUE(SameOutcome(outcome, c.outcome)) << Describe(outcome) << " instead of " << Describe(c.outcome);
    EXPECT_TRUE(SameState(state, c.after)) << "got      " << Describe(state) << "\nexpected " << Describe(c.after);
}

// Without this, GoogleTest would number the cases. Names such as empty_all occur in more than one
// list and stay distinct through the suite prefix given below.
std::string CaseName(const testing::TestParamInfo<SolveCase> &info)
{
    return info.param.name;
}

// ValuesIn keeps its own copy of the values, so the temporary vectors needn't live until the tests
// run. A case added to a list is picked up with no change here.
INSTANTIATE_TEST_SUITE_P(ThreeSides, SolverRuns, testing::ValuesIn(ThreeSidesCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(TwoSidesAngle, SolverRuns, testing::ValuesIn(TwoSidesAngleCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(SideTwoAngles, SolverRuns, testing::ValuesIn(SideTwoAnglesCases()), CaseName);

// The notice is hidden at the start of each run; the base a right angle chose
// stays the user's base for the next run.
TEST(SolverSequence, NoticeHiddenAndBaseKeptAfterARightTriangle)
{
    TriangleState state = MakeState({{F::SideA, "3"}, {F::SideB, "4"}, {F::SideC, "5"}});
    ASSERT_EQ(Calculate(Mode::SSS, state, kPoint).kind, Outcome::Kind::Finished);
    ASSERT_TRUE(state.rightTriangle);
    ASSERT_EQ(state.base, Base::B);
    // Only the sides are replaced, so angle c still reads "90" from the first run. The second run
    // has to write its own angles before the finishing step reads them, or the old right angle
    // would bring the notice back.
    state[F::SideA] = "2";
    state[F::SideB] = "3";
    state[F::SideC] = "4";
    EXPECT_EQ(Calculate(Mode::SSS, state, kPoint).kind, Outcome::Kind::Finished);
    EXPECT_FALSE(state.rightTriangle);
    EXPECT_EQ(state.base, Base::B);
    // Twice the area of 2.90473750965556 divided by side B, 3. This value shows that the base left
    // by the first run is really used for measuring, not just kept.
    EXPECT_EQ(state[F::Height], "1.93649167310371");

    // Repeats the check for the other two modes, each from a fresh state in which a 3, 4, 5 run
    // has left the notice on.
    for (const Mode mode : {Mode::SSA, Mode::SAA}) {
        TriangleState next = MakeState({{F::SideA, "3"}, {F::SideB, "4"}, {F::SideC, "5"}});
        ASSERT_EQ(Calculate(Mode::SSS, next, kPoint).kind, Outcome::Kind::Finished);
        // The values reuse two solved cases without a right angle: 6, 7, 25 for SSA and 10, 45, 60
        // for SAA. Side B is an input only to SSA and angle b only to SAA; in the other mode each
        // is overwritten as a result.
        next[F::SideA] = mode == Mode::SSA ? "6" : "10";
        next[F::SideB] = "7";
        next[F::AngleA] = mode == Mode::SSA ? "25" : "45";
        next[F::AngleB] = "60";
        EXPECT_EQ(Calculate(mode, next, kPoint).kind, Outcome::Kind::Finished);
        EXPECT_FALSE(next.rightTriangle) << ModeName(mode);
    }
}

// Calls the finishing step directly, with texts the solving steps would not produce together, to
// show what it takes from the fields.
TEST(FinishingComputation, ReadsEveryFieldAndMeasuresToTheBase)
{
    TriangleState state = MakeState({{F::SideA, "3"},
                                     {F::SideB, "4"},
                                     {F::SideC, "5"},
                                     {F::AngleA, "36.86"},
                                     {F::AngleB, "53.13"},
                                     {F::AngleC, ""}});
    // An empty field is a conversion error here, whereas Calculate answers an empty input by
    // asking for the focus.
    EXPECT_TRUE(SameOutcome(CalculateArea(state, kPoint), ErrorOutcome("'' is not a valid floating point value")));
    // The area follows from the sides alone, yet it isn't written: all the angles are read before
    // the first result is stored.
    EXPECT_EQ(state[F::Area], "");

    // The sides form a right triangle, but no angle text equals 90. The angles decide, so the
    // chosen base stays in force and each one can be tested with the same sides.
    state[F::AngleC] = "89.99";
    using OptionalBase = std::optional<Base>;
    // The area is 6, so the heights are 12 / 3 = 4, 12 / 4 = 3 and 12 / 5 = 2.4. With no base
    // chosen the height is written as 0 and the run still finishes.
    for (const auto &[base, height] : {std::pair{OptionalBase(Base::A), "4"}, std::pair{OptionalBase(Base::B), "3"},
                                       std::pair{OptionalBase(Base::C), "2.4"}, std::pair{OptionalBase(), "0"}}) {
        state.base = base;
        state.rightTriangle = true;  // kept: the finishing computation never hides it
        EXPECT_EQ(CalculateArea(state, kPoint).kind, Outcome::Kind::Finished);
        EXPECT_EQ(state[F::Area], "6");
        EXPECT_EQ(state[F::Height], height) << height;
        EXPECT_EQ(state.base, base);
        EXPECT_TRUE(state.rightTriangle);
    }
}

TEST(DecimalComma, SolversReadAndWriteIt)
{
    const numeric::NumberFormat comma{","};
    // The thin triangle from the three-sides cases, so its digits must be the same with only the
    // separator changed.
    TriangleState state = MakeState({{F::SideA, "0,9"}, {F::SideB, "3,477"}, {F::SideC, "4,34"}});
    EXPECT_EQ(Calculate(Mode::SSS, state, comma).kind, Outcome::Kind::Finished);
    EXPECT_EQ(state[F::AngleA], "3,76773799024373");
    EXPECT_EQ(state[F::Area], "0,49580332813016");

    TriangleState ssa = MakeState({{F::SideA, "1"}, {F::SideB, "2"}, {F::AngleA, "60"}});
    // The number inside the notice follows the format too, not just the texts in the fields.
    EXPECT_TRUE(SameOutcome(
        Calculate(Mode::SSA, ssa, comma),
        NoticeOutcome("I cannot solve this triangle! --> Sin(b)=1,73205080756888", Rejection::SineAboveOne)));

    // The separator is strict: with a comma set, a point is refused rather than accepted as a
    // second way to write decimals.
    TriangleState point = MakeState({{F::SideA, "1.5"}, {F::SideB, "2"}, {F::SideC, "2"}});
    EXPECT_TRUE(
        SameOutcome(Calculate(Mode::SSS, point, comma), ErrorOutcome("'1.5' is not a valid floating point value")));
}

}  // namespace
}  // namespace keskor::solver
