// Fields that describe no triangle give a sentence instead of a drawing.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "DrawingTestSupport.h"
#include "drawing/Figure.h"

namespace {

using keskor::drawing::Drawing;
using keskor::drawing::NoTriangle;
using keskor::drawing::testing_support::kPoint;
using keskor::drawing::testing_support::kSvgCanvas;
using keskor::drawing::testing_support::Solved;
using keskor::solver::Field;
using keskor::solver::Mode;
using keskor::solver::Outcome;
using keskor::solver::TriangleState;

// The drawing is a variant, so get_if yields null when it holds a figure. The stand-by text
// matches none of the expected sentences, so a case that draws by mistake fails with a readable
// mismatch.
std::string SentenceOf(const Drawing &drawing)
{
    if (const auto *none = std::get_if<NoTriangle>(&drawing))
        return none->sentence;
    return "(a figure)";
}

struct FieldsCase {
    // Doubles as the suffix of the test's name, so it must be unique in the table and made of
    // letters and digits.
    const char *name;
    // The loop in the test copies these by position, so their order has to be that of
    // TriangleState's text array.
    std::array<std::string, 6> texts;  // sides A, B, C, angles a, b, c
    std::string sentence;
};

void PrintTo(const FieldsCase &c, std::ostream *os)
{
    *os << c.name;
}

class NoTriangleFromFields : public ::testing::TestWithParam<FieldsCase> {};

TEST_P(NoTriangleFromFields, SaysWhy)
{
    // The texts go in directly and no calculation runs, so DrawTriangle meets combinations no
    // solver produced, such as sides 1, 2, 5 beside angles 30, 30, 120.
    TriangleState state;
    for (std::size_t i = 0; i < 6; ++i)
        state.text[i] = GetParam().texts[i];
    EXPECT_EQ(SentenceOf(keskor::drawing::DrawTriangle(state, kPoint, kSvgCanvas)), GetParam().sentence);
}

// Six empty fields get a sentence of their own, while a single empty one is named. For the sides,
// 1 + 2 = 3 falls short of 5, and 1 + 2 = 3 only equals 3; the flat triangle is refused with the
// same words. 1e400 is a well-formed number but lies above the largest double, about 1.8e308, so
// it counts as out of range and not as unreadable.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoTriangleFromFields,
    ::testing::Values(
        FieldsCase{"Cleared", {"", "", "", "", "", ""}, "Nothing to draw: the fields are empty."},
        FieldsCase{"SideMissing", {"3", "", "5", "1", "2", "3"}, "Nothing to draw: Side B is empty."},
        FieldsCase{"AngleMissing", {"3", "4", "5", "36", "53", ""}, "Nothing to draw: Angle c is empty."},
        FieldsCase{"NotANumber", {"3", "4", "5", "36", "x", "90"}, "Nothing to draw: Angle b is not a number."},
        FieldsCase{
            "SidesTooLong", {"1", "2", "5", "30", "30", "120"}, "Nothing to draw: these sides make no triangle."},
        FieldsCase{
            "CollinearSides", {"1", "2", "3", "0", "0", "180"}, "Nothing to draw: these sides make no triangle."},
        FieldsCase{"BeyondADouble",
                   {"1e400", "1e400", "1e400", "60", "60", "60"},
                   "Nothing to draw: the values are out of range."},
        // Heron's product of three negative sides is positive: the finishing
        // computation takes them, the drawing does not.
        FieldsCase{"NegativeSides", {"-3", "-4", "-5", "30", "60", "90"}, "Nothing to draw: a side is not above 0."}),
    [](const ::testing::TestParamInfo<FieldsCase> &info) { return std::string(info.param.name); });

TEST(NoTriangleAfterCalculate, EachUnfinishedOutcomeHasItsSentence)
{
    // A rejection after a solved triangle leaves old texts in the other
    // fields; they are not drawn.
    TriangleState state = Solved(Mode::SSS, {"3", "4", "5"});
    // Side A lies opposite angle a, and from side B = 2 at 60 degrees it would have to be at least
    // 2 · sin 60 = 1.73 long to reach the third side. At 1 it cannot, so SSA has no solution.
    state[Field::SideA] = "1";
    state[Field::SideB] = "2";
    state[Field::AngleA] = "60";
    Outcome rejected = keskor::solver::Calculate(Mode::SSA, state, kPoint);
    // An ASSERT, because the sentence below is chosen by this kind and would mean nothing for
    // another.
    ASSERT_EQ(rejected.kind, Outcome::Kind::Notice);
    EXPECT_EQ(SentenceOf(keskor::drawing::DrawAfterCalculate(rejected, state, kPoint, kSvgCanvas)),
              "Nothing to draw: these values make no triangle.");

    Outcome empty;
    // Solved reports how the calculation ended through its last argument.
    const TriangleState partial = Solved(Mode::SSS, {"3", "", "5"}, keskor::solver::Base::A, &empty);
    ASSERT_EQ(empty.kind, Outcome::Kind::Focus);
    EXPECT_EQ(SentenceOf(keskor::drawing::DrawAfterCalculate(empty, partial, kPoint, kSvgCanvas)),
              "Nothing to draw: Side B is empty.");

    Outcome error;
    const TriangleState unreadable = Solved(Mode::SSS, {"3", "four", "5"}, keskor::solver::Base::A, &error);
    ASSERT_EQ(error.kind, Outcome::Kind::Error);
    // The error outcome decides the sentence here: the unreadable side is not named, unlike the
    // NotANumber case, where DrawTriangle looks at the texts alone.
    EXPECT_EQ(SentenceOf(keskor::drawing::DrawAfterCalculate(error, unreadable, kPoint, kSvgCanvas)),
              "Nothing to draw: the calculation ended in an error.");

    Outcome finished;
    const TriangleState solved = Solved(Mode::SSS, {"3", "4", "5"}, keskor::solver::Base::A, &finished);
    // The counterpart to the three refusals: the same call with a finished calculation has to hold
    // a figure.
    EXPECT_TRUE(std::holds_alternative<keskor::drawing::Figure>(
        keskor::drawing::DrawAfterCalculate(finished, solved, kPoint, kSvgCanvas)));
}

}  // namespace
