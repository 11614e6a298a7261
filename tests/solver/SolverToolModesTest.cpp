// The command-line tool's solving rules: the two modes with the side or the
// angle between the givens, the second triangle of the two-sides case, and
// the further results.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "SolverTestSupport.h"
#include "solver/MoreResults.h"
#include "solver/Triangle.h"

namespace keskor::solver {
namespace {

using namespace testing_support;
using F = Field;

const numeric::NumberFormat kPoint{"."};
const std::string kNotReal = "That is not a real triangle!";
const std::string kTooBig = "Those angles are too big!";

// One run and what it must leave behind. The last two members have defaults, so a case spells them
// out just when a right angle moves the base to B and shows the notice.
struct ModeCase {
    std::string name;
    Mode mode;
    std::array<std::string, 3> values;  // in the order the mode names them
    Outcome outcome;
    // Sides A..C, angles a..c, area, height, then the base and notice after.
    std::array<std::string, kFieldCount> after;
    Base base = Base::A;
    bool right = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name on a failure, where
// it would otherwise dump the raw bytes of the struct.
void PrintTo(const ModeCase &c, std::ostream *os)
{
    *os << c.name;
}

// Area and height start as "old", the notice shown: each run must hide it.
TriangleState Before(Mode mode, const std::array<std::string, 3> &values)
{
    // InputFields gives the fields in the order the mode takes its values. For SAS, "3", "4", "90"
    // land in side A, side B and angle c; for ASA, "30", "10", "60" land in angle a, side C and
    // angle b.
    TriangleState state = MakeState({{F::Area, "old"}, {F::Height, "old"}}, Base::A, true);
    const std::array<Field, 3> inputs = InputFields(mode);
    for (std::size_t i = 0; i < 3; ++i)
        state[inputs[i]] = values[i];
    return state;
}

class ToolModeRuns : public ::testing::TestWithParam<ModeCase> {};

// The outcome and the state are checked separately with EXPECT, so a wrong outcome still shows
// which fields the run wrote.
TEST_P(ToolModeRuns, GiveTheFieldsAfterTheRun)
{
    const ModeCase &c = GetParam();
    TriangleState state = Before(c.mode, c.values);
    const Outcome outcome = Calculate(c.mode, state, kPoint);
    EXPECT_TRUE(SameOutcome(outcome, c.outcome)) << Describe(outcome);
    // The expected state is filled completely from the case, so a field the run should have left
    // alone is checked as strictly as a result.
    TriangleState want;
    want.text = c.after;
    want.base = c.base;
    want.rightTriangle = c.right;
    EXPECT_TRUE(SameState(state, want)) << Describe(state);
}

const auto kFinished = FinishedOutcome();

// An unchanged run: the inputs stay, area and height keep "old".
std::array<std::string, kFieldCount> Unchanged(Mode mode, const std::array<std::string, 3> &values)
{
    // This returns texts alone. The base and notice of such a case come from the ModeCase
    // defaults, base A and hidden, which also states that a refused run hides the notice.
    return Before(mode, values).text;
}

// In the first case 3 and 4 around 90 degrees give side C 5 and area 6; the base moves to B, so
// the height is 2 * 6 / 4 = 3. The overflow case expects side C and the angles to be written
// already, while area and height keep "old". With the tiny angles, the area follows from the sides
// as displayed: half the perimeter exceeds side C by about 8e-15, so the area is near 0.5 *
// sqrt(8e-15) = 4.47e-8. Computing it from unrounded sides would change those digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToolModeRuns,
    ::testing::Values(ModeCase{"SasRightAngleChoosesBase",
                               Mode::SAS,
                               {"3", "4", "90"},
                               kFinished,
                               {"3", "4", "5", "36.869897645844", "53.130102354156", "90", "6", "3"},
                               Base::B,
                               true},
                      ModeCase{"SasObtuse",
                               Mode::SAS,
                               {"5", "7", "120"},
                               kFinished,
                               {"5", "7", "10.4403065089106", "24.5036334553454", "35.4963665446546", "120",
                                "15.1554445662275", "6.06217782649101"}},
                      ModeCase{"SasAlmostFlat",
                               Mode::SAS,
                               {"1", "1", "179.9999"},
                               kFinished,
                               {"1", "1", "1.99999999999924", "5.00022797068931E-5", "5.00022797068931E-5", "179.9999",
                                "8.71686089170141E-7", "1.74337217834028E-6"}},
                      ModeCase{"SasStraightAngle",
                               Mode::SAS,
                               {"1", "2", "180"},
                               NoticeOutcome(kTooBig, Rejection::AnglesTooBig),
                               Unchanged(Mode::SAS, {"1", "2", "180"})},
                      ModeCase{"SasZeroAngle",
                               Mode::SAS,
                               {"1", "2", "0"},
                               NoticeOutcome(kNotReal, Rejection::ValueNotPositive),
                               Unchanged(Mode::SAS, {"1", "2", "0"})},
                      ModeCase{"SasNegativeSide",
                               Mode::SAS,
                               {"-1", "2", "30"},
                               NoticeOutcome(kNotReal, Rejection::ValueNotPositive),
                               Unchanged(Mode::SAS, {"-1", "2", "30"})},
                      ModeCase{"SasTooFlatForDoubles",
                               Mode::SAS,
                               {"2", "1", "1e-9"},
                               NoticeOutcome(kNotReal, Rejection::FoundSideNotATriangle),
                               Unchanged(Mode::SAS, {"2", "1", "1e-9"})},
                      ModeCase{"SasAreaOverflows",
                               Mode::SAS,
                               {"1e300", "1e300", "60"},
                               ErrorOutcome("Floating point overflow"),
                               {"1e300", "1e300", "1E300", "60", "60", "60", "old", "old"}},
                      ModeCase{"SasFocusOnAngleC",
                               Mode::SAS,
                               {"1", "2", ""},
                               FocusOutcome(F::AngleC),
                               Unchanged(Mode::SAS, {"1", "2", ""})},
                      ModeCase{"AsaRightAngleChoosesBase",
                               Mode::ASA,
                               {"30", "10", "60"},
                               kFinished,
                               {"5", "8.66025403784439", "10", "30", "60", "90", "21.650635094611", "5"},
                               Base::B,
                               true},
                      ModeCase{"AsaGeneral",
                               Mode::ASA,
                               {"45", "10", "75"},
                               kFinished,
                               {"8.16496580927726", "11.1535507165041", "10", "45", "75", "60", "39.4337567297407",
                                "9.65925826289068"}},
                      // sin(angle c) of angle c stored next to π would give 0.499999999755927.
                      ModeCase{"AsaTinyAnglesKeepTheirDigits",
                               Mode::ASA,
                               {"1e-5", "1", "1e-5"},
                               kFinished,
                               {"0.500000000000008", "0.500000000000008", "1", "1e-5", "1e-5", "179.99998",
                                "4.47034835815431E-8", "1.7881393432617E-7"}},
                      ModeCase{"AsaAnglesTooBig",
                               Mode::ASA,
                               {"100", "1", "80"},
                               NoticeOutcome(kTooBig, Rejection::AnglesTooBig),
                               Unchanged(Mode::ASA, {"100", "1", "80"})},
                      ModeCase{"AsaZeroAngle",
                               Mode::ASA,
                               {"0", "1", "30"},
                               NoticeOutcome(kNotReal, Rejection::ValueNotPositive),
                               Unchanged(Mode::ASA, {"0", "1", "30"})},
                      ModeCase{"AsaZeroSide",
                               Mode::ASA,
                               {"30", "0", "60"},
                               NoticeOutcome(kNotReal, Rejection::ValueNotPositive),
                               Unchanged(Mode::ASA, {"30", "0", "60"})},
                      ModeCase{"AsaFocusOnSideC",
                               Mode::ASA,
                               {"30", "", ""},
                               FocusOutcome(F::SideC),
                               Unchanged(Mode::ASA, {"30", "", ""})},
                      ModeCase{"AsaNotANumber",
                               Mode::ASA,
                               {"30", "x", "60"},
                               ErrorOutcome("'x' is not a valid floating point value"),
                               Unchanged(Mode::ASA, {"30", "x", "60"})}),
    [](const ::testing::TestParamInfo<ModeCase> &info) { return info.param.name; });

// Leaves the base at A and the notice hidden, the defaults of MakeState.
TriangleState SsaInput(const std::string &a, const std::string &b, const std::string &angle)
{
    return MakeState({{F::SideA, a}, {F::SideB, b}, {F::AngleA, angle}});
}

// Here sin(b) = 7 * sin(25) / 6, about 0.493, which fits both 29.54 and 150.46 degrees. The second
// triangle takes the larger angle, leaving 180 - 25 - 150.46 = 4.54 for angle c and a short side C
// of about 1.124. The height is 2 * 1.66282 / 6 = 0.55427, measured to base A.
TEST(SsaSecondTriangle, IsTheOneWithTheSupplementaryAngleB)
{
    TriangleState state = SsaInput("6", "7", "25");
    const std::optional<Outcome> outcome = CalculateSSASecond(state, kPoint);
    // An empty optional means that there is no second triangle, so this has to stop the test
    // before the outcome is dereferenced.
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(SameOutcome(*outcome, FinishedOutcome())) << Describe(*outcome);
    TriangleState want = SsaInput("6", "7", "25");
    want[F::SideC] = "1.12416442906289";
    want[F::AngleB] = "150.458447376215";
    want[F::AngleC] = "4.5415526237851";
    want[F::Area] = "1.6628234592245";
    want[F::Height] = "0.554274486408167";
    EXPECT_TRUE(SameState(state, want)) << Describe(state);
}

TEST(SsaSecondTriangle, NoneWhenOnlyOneOrNoTriangleFits)
{
    for (const auto &[a, b, angle] : {std::array<std::string, 3>{"1", "2", "30"},   // sin(b) exactly 1
                                      std::array<std::string, 3>{"7", "6", "25"},   // side A the longer
                                      std::array<std::string, 3>{"6", "6", "25"},   // equal sides
                                      std::array<std::string, 3>{"1", "2", "60"},   // sin(b) above 1
                                      std::array<std::string, 3>{"1", "2", "100"},  // angle a obtuse
                                      std::array<std::string, 3>{"1", "2", ""}}) {  // an empty field
        TriangleState state = SsaInput(a, b, angle);
        // The copy shows that a call without a result leaves the texts, the base and the notice
        // untouched.
        const TriangleState before = state;
        EXPECT_FALSE(CalculateSSASecond(state, kPoint)) << a << " " << b << " " << angle;
        EXPECT_TRUE(SameState(state, before));
    }
}

// The 3-4-5 triangle can be checked by hand: the inradius is area over half the perimeter, 6 / 6 =
// 1, and the circumradius is 3 * 4 * 5 / (4 * 6) = 2.5. The median to side C is half the
// hypotenuse, also 2.5, and the heights are 12 / 3, 12 / 4 and 12 / 5.
TEST(MoreResults, FromTheSidesAsDisplayed)
{
    TriangleState state = MakeState({{F::SideA, "3"}, {F::SideB, "4"}, {F::SideC, "5"}});
    // The solve comes first and must finish, as CalculateMore works on the state it leaves.
    ASSERT_EQ(Calculate(Mode::SSS, state, kPoint).kind, Outcome::Kind::Finished);
    MoreResults more;
    ASSERT_EQ(CalculateMore(state, kPoint, more).kind, Outcome::Kind::Finished);
    EXPECT_EQ(more.perimeter, "12");
    EXPECT_EQ(more.inradius, "1");
    EXPECT_EQ(more.circumradius, "2.5");
    EXPECT_EQ(more.medians, (std::array<std::string, 3>{"4.27200187265877", "3.60555127546399", "2.5"}));
    EXPECT_EQ(more.heights, (std::array<std::string, 3>{"4", "3", "2.4"}));
}

// Two separate computations have to give the same text. None of the angles, 25, about 29.5 and
// about 125.5, is right, so the solve leaves the chosen base alone and the loop really covers each
// one.
TEST(MoreResults, HeightToTheChosenBaseIsTheHeightField)
{
    for (const Base base : kBases) {
        TriangleState state = MakeState({{F::SideA, "6"}, {F::SideB, "7"}, {F::AngleA, "25"}}, base);
        ASSERT_EQ(Calculate(Mode::SSA, state, kPoint).kind, Outcome::Kind::Finished);
        MoreResults more;
        ASSERT_EQ(CalculateMore(state, kPoint, more).kind, Outcome::Kind::Finished);
        // The base value is used as an index, so the heights must stay in the order of the Base
        // enum: to A, to B, to C.
        EXPECT_EQ(more.heights[static_cast<std::size_t>(base)], state[F::Height]) << BaseCaption(base);
    }
}

}  // namespace
}  // namespace keskor::solver
