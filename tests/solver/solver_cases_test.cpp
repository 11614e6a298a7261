// Whole runs of the Calculate command: the given field texts, base choice and
// notice before; the outcome and every field, the base and the notice after.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver_test_support.h"
#include "triangle.h"

namespace keskor::solver {
namespace {

using namespace testing_support;
using F = Field;

// Texts are read and written with a decimal point here; the decimal comma has a test of its own at
// the end.
const numeric::NumberFormat kPoint{"."};
const std::string kNotReal = "That is not a real triangle!";
const std::string kOverflow = "Floating point overflow";
// Kept apart from the invalid operation below: a nonzero number over 0 gives this text, while 0 /
// 0 gives the other.
const std::string kZeroDivide = "Floating point division by zero";
const std::string kInvalid = "Invalid floating point operation";

// A whole run as data. Mode 0 solves from three sides, 1 from sides A and B with angle a, and 2
// from side A with angles a and b. Both states are complete, so the comparison also covers fields
// that must not change.
struct SolveCase {
    std::string name;
    int mode = 0;
    TriangleState before;
    Outcome outcome;
    TriangleState after;
};

// Lets GoogleTest print the case by its name on a failure and not as raw bytes.
void PrintTo(const SolveCase &c, std::ostream *os) { *os << c.name; }

// Fields start with the given inputs and "old" area and height texts, the
// notice shown (each run must hide it) and the given base.
TriangleState Before(std::initializer_list<std::pair<Field, std::string>> inputs, int base = 0) {
    // The base is a number: 0, 1 and 2 stand for sides A, B and C, as the expected heights show.
    TriangleState s = MakeState({{F::Area, "old"}, {F::Height, "old"}}, base, true);
    for (const auto &[field, text] : inputs) s[field] = text;
    return s;
}

// Lays the expected writes over a copy of the starting state. Fields not listed must therefore
// keep their old text, including the "old" area and height.
TriangleState After(const TriangleState &before, std::initializer_list<std::pair<Field, std::string>> writes,
                    int base, bool notice) {
    TriangleState s = before;
    for (const auto &[field, text] : writes) s[field] = text;
    s.base = base;
    s.rightTriangle = notice;
    return s;
}

// For runs that stop before writing a field. The base stays as it was, but the notice is expected
// hidden, because the run hides it even when it then refuses the input.
SolveCase Unchanged(std::string name, int mode, const TriangleState &before, Outcome outcome) {
    return SolveCase{std::move(name), mode, before, std::move(outcome), After(before, {}, before.base, false)};
}

// For finished runs. The base is given explicitly since a right angle may replace the one in the
// starting state.
SolveCase Solved(std::string name, int mode, const TriangleState &before,
                 std::initializer_list<std::pair<Field, std::string>> writes, int base, bool notice) {
    return SolveCase{std::move(name), mode, before, FinishedOutcome(), After(before, writes, base, notice)};
}

// A right angle selects one leg as the base, so that the height is the other leg. A right angle c
// selects B, a right angle a selects C, and a right angle b selects A. In "543" the base becomes C
// with length 3, and the height is 2 * 6 / 3 = 4.
std::vector<SolveCase> ThreeSidesCases() {
    // Starts from base C, so the expected change to B cannot come from the starting value.
    const auto b345 = Before({{F::SideA, "3"}, {F::SideB, "4"}, {F::SideC, "5"}}, 2);
    const auto b543 = Before({{F::SideA, "5"}, {F::SideB, "4"}, {F::SideC, "3"}});
    const auto b453 = Before({{F::SideA, "4"}, {F::SideB, "5"}, {F::SideC, "3"}}, 1);
    const auto b558 = Before({{F::SideA, "5"}, {F::SideB, "5"}, {F::SideC, "8"}}, 2);
    const auto b234 = Before({{F::SideA, "2"}, {F::SideB, "3"}, {F::SideC, "4"}}, 1);
    // Sides A and B together exceed side C by just 0.037, which makes rounding in the angles and
    // the area easy to see. The same sides are run again with base C, and only the height differs:
    // 2 * 0.4958 / 4.34 = 0.22848.
    const auto bThin = Before({{F::SideA, "0.9"}, {F::SideB, "3.477"}, {F::SideC, "4.34"}});
    const auto bThin2 = Before({{F::SideA, "0.9"}, {F::SideB, "3.477"}, {F::SideC, "4.34"}}, 2);
    // Side C is the square root of 2 cut to 16 digits, and angle c comes out as the text "90".
    // That is enough to count as a right angle.
    const auto bRight = Before({{F::SideA, "1"}, {F::SideB, "1"}, {F::SideC, "1.414213562373095"}});
    // Slightly longer than the square root of 2, so angle c shows as 90.0000000000004. The
    // triangle is not taken as right and base C stays.
    const auto bNear = Before({{F::SideA, "1"}, {F::SideB, "1"}, {F::SideC, "1.4142135623731"}}, 2);
    // The two short sides exceed the long one by 1e-8, still a triangle although angle c is almost
    // 180.
    const auto bFlat = Before({{F::SideA, "1"}, {F::SideB, "1"}, {F::SideC, "1.99999999"}}, 2);
    // The sides fit in a double, but the area would be about 4.33e399, far above the limit near
    // 1.8e308.
    const auto bHuge = Before({{F::SideA, "1e200"}, {F::SideB, "1e200"}, {F::SideC, "1e200"}});
    // The angles expected from the overflowing run: they are written before the area fails and are
    // not taken back. The list refers to an array that lives as long as this variable, so it can
    // still be read in the return below.
    const std::initializer_list<std::pair<Field, std::string>> sixty = {
        {F::AngleA, "60"}, {F::AngleB, "60"}, {F::AngleC, "60"}};
    // Sides that merely touch, such as 1 + 2 = 3, are refused like those that cannot meet. Three
    // negative sides are accepted: the area is still 0.433, and dividing by the base of -1 turns
    // the height negative. Empty fields are looked for before any text is converted, so "abc" in
    // side B with side C empty asks for the focus on C and reports no bad number. Blanks do not
    // count as empty and fail in the conversion.
    return {
        Solved("345", 0, b345,
               {{F::AngleA, "36.869897645844"}, {F::AngleB, "53.130102354156"}, {F::AngleC, "90"},
                {F::Area, "6"}, {F::Height, "3"}}, 1, true),
        Solved("543", 0, b543,
               {{F::AngleA, "90"}, {F::AngleB, "53.130102354156"}, {F::AngleC, "36.869897645844"},
                {F::Area, "6"}, {F::Height, "4"}}, 2, true),
        Solved("453", 0, b453,
               {{F::AngleA, "53.130102354156"}, {F::AngleB, "90"}, {F::AngleC, "36.869897645844"},
                {F::Area, "6"}, {F::Height, "3"}}, 0, true),
        Solved("111", 0, Before({{F::SideA, "1"}, {F::SideB, "1"}, {F::SideC, "1"}}, 1),
               {{F::AngleA, "60"}, {F::AngleB, "60"}, {F::AngleC, "60"}, {F::Area, "0.433012701892219"},
                {F::Height, "0.866025403784439"}}, 1, false),
        Solved("558_baseA", 0, Before({{F::SideA, "5"}, {F::SideB, "5"}, {F::SideC, "8"}}),
               {{F::AngleA, "36.869897645844"}, {F::AngleB, "36.869897645844"}, {F::AngleC, "106.260204708312"},
                {F::Area, "12"}, {F::Height, "4.8"}}, 0, false),
        Solved("558_baseC", 0, b558,
               {{F::AngleA, "36.869897645844"}, {F::AngleB, "36.869897645844"}, {F::AngleC, "106.260204708312"},
                {F::Area, "12"}, {F::Height, "3"}}, 2, false),
        Solved("234_baseB", 0, b234,
               {{F::AngleA, "28.9550243718598"}, {F::AngleB, "46.5674634422102"}, {F::AngleC, "104.47751218593"},
                {F::Area, "2.90473750965556"}, {F::Height, "1.93649167310371"}}, 1, false),
        Solved("thin_baseA", 0, bThin,
               {{F::AngleA, "3.76773799024373"}, {F::AngleB, "14.7064926267584"}, {F::AngleC, "161.525769382998"},
                {F::Area, "0.49580332813016"}, {F::Height, "1.10178517362258"}}, 0, false),
        Solved("thin_baseC", 0, bThin2,
               {{F::AngleA, "3.76773799024373"}, {F::AngleB, "14.7064926267584"}, {F::AngleC, "161.525769382998"},
                {F::Area, "0.49580332813016"}, {F::Height, "0.228480796373346"}}, 2, false),
        Solved("right_by_display", 0, bRight,
               {{F::AngleA, "45"}, {F::AngleB, "45"}, {F::AngleC, "90"}, {F::Area, "0.5"}, {F::Height, "1"}}, 1,
               true),
        Solved("nearly_right", 0, bNear,
               {{F::AngleA, "44.9999999999998"}, {F::AngleB, "44.9999999999998"}, {F::AngleC, "90.0000000000004"},
                {F::Area, "0.5"}, {F::Height, "0.707106781186545"}}, 2, false),
        Solved("flat", 0, bFlat,
               {{F::AngleA, "0.00572957793631856"}, {F::AngleB, "0.00572957793631856"},
                {F::AngleC, "179.988540844127"}, {F::Area, "9.99999990711265E-5"},
                {F::Height, "9.99999995711265E-5"}}, 2, false),
        Solved("tiny", 0, Before({{F::SideA, "0.001"}, {F::SideB, "0.001"}, {F::SideC, "0.001"}}),
               {{F::AngleA, "60"}, {F::AngleB, "60"}, {F::AngleC, "60"}, {F::Area, "4.33012701892219E-7"},
                {F::Height, "0.000866025403784439"}}, 0, false),
        Solved("large", 0, Before({{F::SideA, "1e8"}, {F::SideB, "1e8"}, {F::SideC, "1e8"}}),
               {{F::AngleA, "60"}, {F::AngleB, "60"}, {F::AngleC, "60"}, {F::Area, "4.33012701892219E15"},
                {F::Height, "86602540.3784439"}}, 0, false),
        Solved("negative_sides", 0, Before({{F::SideA, "-1"}, {F::SideB, "-1"}, {F::SideC, "-1"}}),
               {{F::AngleA, "60"}, {F::AngleB, "60"}, {F::AngleC, "60"}, {F::Area, "0.433012701892219"},
                {F::Height, "-0.866025403784439"}}, 0, false),
        Unchanged("123", 0, Before({{F::SideA, "1"}, {F::SideB, "2"}, {F::SideC, "3"}}), NoticeOutcome(kNotReal, 110)),
        Unchanged("112", 0, Before({{F::SideA, "1"}, {F::SideB, "1"}, {F::SideC, "2"}}), NoticeOutcome(kNotReal, 110)),
        Unchanged("113", 0, Before({{F::SideA, "1"}, {F::SideB, "1"}, {F::SideC, "3"}}), NoticeOutcome(kNotReal, 110)),
        Unchanged("zero_side", 0, Before({{F::SideA, "0"}, {F::SideB, "1"}, {F::SideC, "1"}}),
                  NoticeOutcome(kNotReal, 110)),
        SolveCase{"area_overflows", 0, bHuge, ErrorOutcome(kOverflow), After(bHuge, sixty, 0, false)},
        Unchanged("side_overflows", 0, Before({{F::SideA, "1e400"}, {F::SideB, "1"}, {F::SideC, "1"}}),
                  ErrorOutcome(kOverflow)),
        Unchanged("blanks", 0, Before({{F::SideA, "   "}, {F::SideB, "1"}, {F::SideC, "1"}}),
                  ErrorOutcome("'   ' is not a valid floating point value")),
        Unchanged("empty_before_bad_text", 0, Before({{F::SideA, "3"}, {F::SideB, "abc"}, {F::SideC, ""}}),
                  FocusOutcome(F::SideC)),
        Unchanged("bad_third", 0, Before({{F::SideA, "3"}, {F::SideB, "4"}, {F::SideC, "5,0"}}),
                  ErrorOutcome("'5,0' is not a valid floating point value")),
        Unchanged("empty_all", 0, Before({}), FocusOutcome(F::SideA)),
        Unchanged("empty_B", 0, Before({{F::SideA, "3"}, {F::SideC, "5"}}), FocusOutcome(F::SideB)),
        Unchanged("empty_C", 0, Before({{F::SideA, "3"}, {F::SideB, "4"}}), FocusOutcome(F::SideC)),
    };
}

// Angle b comes from sin(b) = B * sin(a) / A, then angle c and side C follow. With 5, 4 and 90 the
// sine is 4 / 5 = 0.8, so angle b is 53.13, angle c 36.87 and side C 3. Angle a is right, so the
// base becomes C and the height 2 * 6 / 3 = 4.
std::vector<SolveCase> TwoSidesAngleCases() {
    const auto b6725 = Before({{F::SideA, "6"}, {F::SideB, "7"}, {F::AngleA, "25"}});
    // Rounding leaves angle c at about 7e-15 degrees and not at 0, so side C is about 2 * 1.2e-16
    // = 2.45e-16. That is too small to change 2 when added to it, and the sides do not make a
    // triangle.
    const auto bRightEqual = Before({{F::SideA, "2"}, {F::SideB, "2"}, {F::AngleA, "90"}});
    // A sine of exactly 1 is accepted: 2 * sin(30) / 1 gives angle b 90. The limit is tested on
    // the number and not on its text, so a sine above 1 by about 3.5e-15 is refused although the
    // message shows 1. Below -1 there is no notice, and the run ends as an invalid operation. Side
    // A of 0 divides by zero, or gives 0 / 0 when side B is 0 too. With 1, 1.9 and 150 the sine is
    // 0.95 and passes, so the later test of the obtuse angle has to refuse it.
    return {
        Solved("5_4_90", 1, Before({{F::SideA, "5"}, {F::SideB, "4"}, {F::AngleA, "90"}}),
               {{F::SideC, "3"}, {F::AngleB, "53.130102354156"}, {F::AngleC, "36.869897645844"}, {F::Area, "6"},
                {F::Height, "4"}}, 2, true),
        Solved("6_7_25", 1, b6725,
               {{F::SideC, "11.5641445894502"}, {F::AngleB, "29.5415526237851"}, {F::AngleC, "125.458447376215"},
                {F::Area, "17.1052653971905"}, {F::Height, "5.70175513239684"}}, 0, false),
        Solved("sine_exactly_one", 1, Before({{F::SideA, "1"}, {F::SideB, "2"}, {F::AngleA, "30"}}, 2),
               {{F::SideC, "1.73205080756888"}, {F::AngleB, "90"}, {F::AngleC, "60"}, {F::Area, "0.86602540378444"},
                {F::Height, "1.73205080756888"}}, 0, true),
        Unchanged("sine_above_one", 1, Before({{F::SideA, "1"}, {F::SideB, "2"}, {F::AngleA, "60"}}),
                  NoticeOutcome("I cannot solve this triangle! --> Sin(b)=1.73205080756888", 80)),
        Unchanged("sine_just_above_one", 1, Before({{F::SideA, "1"}, {F::SideB, "1.4142135623731"}, {F::AngleA, "45"}}),
                  NoticeOutcome("I cannot solve this triangle! --> Sin(b)=1", 80)),
        Unchanged("zero_side_A", 1, Before({{F::SideA, "0"}, {F::SideB, "1"}, {F::AngleA, "30"}}),
                  ErrorOutcome(kZeroDivide)),
        Unchanged("zero_side_A_and_B", 1, Before({{F::SideA, "0"}, {F::SideB, "0"}, {F::AngleA, "30"}}),
                  ErrorOutcome(kInvalid)),
        Unchanged("sine_below_minus_one", 1, Before({{F::SideA, "1"}, {F::SideB, "2"}, {F::AngleA, "-60"}}),
                  ErrorOutcome(kInvalid)),
        Unchanged("zero_angle", 1, Before({{F::SideA, "1"}, {F::SideB, "1"}, {F::AngleA, "0"}}),
                  ErrorOutcome(kZeroDivide)),
        Unchanged("angle_overflows", 1, Before({{F::SideA, "1"}, {F::SideB, "1"}, {F::AngleA, "1e400"}}),
                  ErrorOutcome(kOverflow)),
        // An obtuse angle a facing a side no longer than side B, once the
        // sine of angle b has passed its own test.
        Unchanged("obtuse_short_side", 1, Before({{F::SideA, "1"}, {F::SideB, "1.9"}, {F::AngleA, "150"}}),
                  NoticeOutcome(kNotReal, 80)),
        Unchanged("just_obtuse_equal_sides", 1,
                  Before({{F::SideA, "1"}, {F::SideB, "1"}, {F::AngleA, "90.0000001"}}), NoticeOutcome(kNotReal, 80)),
        Unchanged("obtuse_negative_side", 1, Before({{F::SideA, "-1"}, {F::SideB, "1"}, {F::AngleA, "120"}}),
                  NoticeOutcome(kNotReal, 80)),
        // The steps before that test still answer first.
        Unchanged("obtuse_sine_above_one", 1, Before({{F::SideA, "1"}, {F::SideB, "2"}, {F::AngleA, "120"}}),
                  NoticeOutcome("I cannot solve this triangle! --> Sin(b)=1.73205080756888", 80)),
        Unchanged("right_short_side", 1, Before({{F::SideA, "1"}, {F::SideB, "2"}, {F::AngleA, "90"}}),
                  NoticeOutcome("I cannot solve this triangle! --> Sin(b)=2", 80)),
        Unchanged("obtuse_zero_side_A", 1, Before({{F::SideA, "0"}, {F::SideB, "1"}, {F::AngleA, "100"}}),
                  ErrorOutcome(kZeroDivide)),
        // A right angle a between equal sides: angle b is 90 too, the three
        // results are written and the finishing computation rejects them.
        SolveCase{"right_equal_sides", 1, bRightEqual, NoticeOutcome(kNotReal, 80),
                  After(bRightEqual,
                        {{F::SideC, "2.45029690981724E-16"}, {F::AngleB, "90"}, {F::AngleC, "7.01958357432378E-15"}},
                        0, false)},
        Unchanged("empty_all", 1, Before({}), FocusOutcome(F::SideA)),
        Unchanged("empty_B", 1, Before({{F::SideA, "1"}, {F::AngleA, "30"}}), FocusOutcome(F::SideB)),
        Unchanged("empty_angle", 1, Before({{F::SideA, "1"}, {F::SideB, "2"}}), FocusOutcome(F::AngleA)),
    };
}

// The other sides follow from the sine rule. For 10, 45 and 60, angle c is 75 and side B is 10 *
// sin(60) / sin(45) = 12.247. The given angles must add up to less than 180, since exactly 180
// leaves nothing for angle c. That refusal carries rejection 110, while one from the finishing
// computation carries 80.
std::vector<SolveCase> SideTwoAnglesCases() {
    // A side of 0 passes the angle test, so sides B and C are written as 0 and angle c as 90
    // before the finishing computation refuses them. Base and notice show that a right angle has
    // no effect in a run that is refused.
    const auto bZero = Before({{F::SideA, "0"}, {F::AngleA, "30"}, {F::AngleB, "60"}});
    // With angle a at 0 the sine rule divides by 0. If angle b is 0 as well, the numerator is also
    // 0 and the fault is an invalid operation.
    return {
        Solved("10_45_60", 2, Before({{F::SideA, "10"}, {F::AngleA, "45"}, {F::AngleB, "60"}}),
               {{F::SideB, "12.2474487139159"}, {F::SideC, "13.6602540378444"}, {F::AngleC, "75"},
                {F::Area, "59.150635094611"}, {F::Height, "11.8301270189222"}}, 0, false),
        Solved("10_30_60", 2, Before({{F::SideA, "10"}, {F::AngleA, "30"}, {F::AngleB, "60"}}, 2),
               {{F::SideB, "17.3205080756888"}, {F::SideC, "20"}, {F::AngleC, "90"}, {F::Area, "86.602540378444"},
                {F::Height, "10"}}, 1, true),
        Solved("2_45_45", 2, Before({{F::SideA, "2"}, {F::AngleA, "45"}, {F::AngleB, "45"}}),
               {{F::SideB, "2"}, {F::SideC, "2.82842712474619"}, {F::AngleC, "90"}, {F::Area, "2"},
                {F::Height, "2"}}, 1, true),
        Unchanged("sum_180", 2, Before({{F::SideA, "1"}, {F::AngleA, "100"}, {F::AngleB, "80"}}),
                  NoticeOutcome("Those angles are too big!", 110)),
        Unchanged("sum_90_90", 2, Before({{F::SideA, "1"}, {F::AngleA, "90"}, {F::AngleB, "90"}}),
                  NoticeOutcome("Those angles are too big!", 110)),
        Unchanged("zero_angle_a", 2, Before({{F::SideA, "5"}, {F::AngleA, "0"}, {F::AngleB, "30"}}),
                  ErrorOutcome(kZeroDivide)),
        Unchanged("zero_angles", 2, Before({{F::SideA, "5"}, {F::AngleA, "0"}, {F::AngleB, "0"}}),
                  ErrorOutcome(kInvalid)),
        SolveCase{"zero_side", 2, bZero, NoticeOutcome(kNotReal, 80),
                  After(bZero, {{F::SideB, "0"}, {F::SideC, "0"}, {F::AngleC, "90"}}, 0, false)},
        Unchanged("empty_all", 2, Before({}), FocusOutcome(F::SideA)),
        Unchanged("empty_angle_a", 2, Before({{F::SideA, "1"}, {F::AngleB, "30"}}), FocusOutcome(F::AngleA)),
        Unchanged("empty_angle_b", 2, Before({{F::SideA, "1"}, {F::AngleA, "30"}}), FocusOutcome(F::AngleB)),
    };
}

// One fixture serves the cases of all three modes, since the mode is part of the case.
class SolverRuns : public testing::TestWithParam<SolveCase> {};

TEST_P(SolverRuns, EndAndWriteAsExpected) {
    const SolveCase &c = GetParam();
    // The parameter is const and the run writes into its state, so it works on a copy.
    TriangleState state = c.before;
    const Outcome outcome = Calculate(c.mode, state, kPoint);
    EXPECT_TRUE(SameOutcome(outcome, c.outcome)) << Describe(outcome) << " instead of " << Describe(c.outcome);
    // Checked even when the outcome is wrong, as the fields show how far the run got.
    EXPECT_TRUE(SameState(state, c.after)) << "got      " << Describe(state) << "\nexpected " << Describe(c.after);
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique
// within one instantiation. A new case has to follow both rules.
std::string CaseName(const testing::TestParamInfo<SolveCase> &info) { return info.param.name; }

// The prefix keeps the groups apart, which lets a name such as "empty_all" appear in each of them.
INSTANTIATE_TEST_SUITE_P(ThreeSides, SolverRuns, testing::ValuesIn(ThreeSidesCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(TwoSidesAngle, SolverRuns, testing::ValuesIn(TwoSidesAngleCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(SideTwoAngles, SolverRuns, testing::ValuesIn(SideTwoAnglesCases()), CaseName);

// The notice is hidden at the start of each run; the base a right angle chose
// stays the user's base for the next run.
TEST(SolverSequence, NoticeHiddenAndBaseKeptAfterARightTriangle) {
    // The base starts at A, so the 1 found after the first run was chosen by the right angle.
    TriangleState state = MakeState({{F::SideA, "3"}, {F::SideB, "4"}, {F::SideC, "5"}});
    ASSERT_EQ(Calculate(0, state, kPoint).kind, Outcome::Kind::Finished);
    ASSERT_TRUE(state.rightTriangle);
    ASSERT_EQ(state.base, 1);
    // Just the sides are replaced. The angles, area and height of the first run are still in the
    // state, and the second run has to overwrite them.
    state[F::SideA] = "2";
    state[F::SideB] = "3";
    state[F::SideC] = "4";
    EXPECT_EQ(Calculate(0, state, kPoint).kind, Outcome::Kind::Finished);
    EXPECT_FALSE(state.rightTriangle);
    EXPECT_EQ(state.base, 1);
    // The area is about 2.9047, so base B of length 3 gives 2 * 2.9047 / 3 = 1.936. Had the base
    // gone back to A, the height would be 2.9047.
    EXPECT_EQ(state[F::Height], "1.93649167310371");

    // The same check for the other two modes, each starting from a solved right triangle whose
    // notice is showing.
    for (const int mode : {1, 2}) {
        TriangleState next = MakeState({{F::SideA, "3"}, {F::SideB, "4"}, {F::SideC, "5"}});
        ASSERT_EQ(Calculate(0, next, kPoint).kind, Outcome::Kind::Finished);
        next[F::SideA] = mode == 1 ? "6" : "10";
        // Both modes share these assignments. Mode 1 takes side B as input and replaces angle b,
        // while mode 2 does the reverse. Neither 6, 7, 25 nor 10, 45, 60 has a right angle, so the
        // notice has no reason to return.
        next[F::SideB] = "7";
        next[F::AngleA] = mode == 1 ? "25" : "45";
        next[F::AngleB] = "60";
        EXPECT_EQ(Calculate(mode, next, kPoint).kind, Outcome::Kind::Finished);
        EXPECT_FALSE(next.rightTriangle) << mode;
    }
}

// A mode outside 0 to 2 ends as Finished and leaves even a shown notice in place, unlike the known
// modes. The values cover both sides of the range and the first number past it.
TEST(SolverDispatch, UnknownModeDoesNothing) {
    for (const int mode : {-1, 3, 42}) {
        TriangleState state = MakeState({{F::SideA, "3"}}, 0, true);
        const TriangleState before = state;
        EXPECT_EQ(Calculate(mode, state, kPoint).kind, Outcome::Kind::Finished);
        EXPECT_TRUE(SameState(state, before));
    }
}

// Calls the finishing computation directly. An empty angle c is a conversion error here and not a
// focus request, because the check for empty fields belongs to the modes that call it. The fault
// comes before the area is written.
TEST(FinishingComputation, ReadsEveryFieldAndMeasuresToTheBase) {
    TriangleState state = MakeState({{F::SideA, "3"}, {F::SideB, "4"}, {F::SideC, "5"}, {F::AngleA, "36.86"},
                                     {F::AngleB, "53.13"}, {F::AngleC, ""}});
    EXPECT_TRUE(SameOutcome(CalculateArea(state, kPoint), ErrorOutcome("'' is not a valid floating point value")));
    EXPECT_EQ(state[F::Area], "");

    // Close to 90 but not equal to it, so no right angle replaces the base that the loop sets.
    state[F::AngleC] = "89.99";
    // The area is 6, so the heights to the three bases are 12 / 3, 12 / 4 and 12 / 5. A base
    // outside 0 to 2 gives a height of "0" and is kept as it is, without a fault.
    for (const auto &[base, height] : {std::pair{0, "4"}, std::pair{1, "3"}, std::pair{2, "2.4"}, std::pair{3, "0"},
                                        std::pair{-1, "0"}}) {
        state.base = base;
        state.rightTriangle = true;  // kept: the finishing computation never hides it
        EXPECT_EQ(CalculateArea(state, kPoint).kind, Outcome::Kind::Finished);
        EXPECT_EQ(state[F::Area], "6");
        EXPECT_EQ(state[F::Height], height) << base;
        EXPECT_EQ(state.base, base);
        EXPECT_TRUE(state.rightTriangle);
    }
}

// The separator applies to input, to results and to the number inside a notice.
TEST(DecimalComma, SolversReadAndWriteIt) {
    const numeric::NumberFormat comma{","};
    TriangleState state = MakeState({{F::SideA, "0,9"}, {F::SideB, "3,477"}, {F::SideC, "4,34"}});
    EXPECT_EQ(Calculate(0, state, comma).kind, Outcome::Kind::Finished);
    EXPECT_EQ(state[F::AngleA], "3,76773799024373");
    EXPECT_EQ(state[F::Area], "0,49580332813016");

    TriangleState ssa = MakeState({{F::SideA, "1"}, {F::SideB, "2"}, {F::AngleA, "60"}});
    EXPECT_TRUE(SameOutcome(Calculate(1, ssa, comma),
                            NoticeOutcome("I cannot solve this triangle! --> Sin(b)=1,73205080756888", 80)));

    // With a comma as the separator a point is not accepted as a second spelling. Side A is
    // refused in the conversion, and the message quotes the text as typed.
    TriangleState point = MakeState({{F::SideA, "1.5"}, {F::SideB, "2"}, {F::SideC, "2"}});
    EXPECT_TRUE(SameOutcome(Calculate(0, point, comma), ErrorOutcome("'1.5' is not a valid floating point value")));
}

}  // namespace
}  // namespace keskor::solver
