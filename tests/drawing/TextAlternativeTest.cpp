// What a screen reader hears for a drawing.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "DrawingTestSupport.h"
#include "drawing/TextAlternative.h"

namespace {

using keskor::drawing::testing_support::kPoint;
using keskor::drawing::testing_support::kSvgCanvas;
using keskor::drawing::testing_support::Solved;
using keskor::solver::Base;
using keskor::solver::Mode;

struct SpokenCase {
    const char *name;
    Mode mode;
    // Read in the order the mode expects: three sides for SSS; for SAS two sides and then the
    // angle between them, so 5, 7, 120 become side A, side B and angle c.
    std::array<std::string, 3> values;
    // The base handed to Solved, which need not be the one read out: the Right case passes A and
    // expects base B with height 3.
    Base base;
    // Compared as a whole, so wording, punctuation and the last digit of each number all count.
    std::string text;
};

void PrintTo(const SpokenCase &c, std::ostream *os)
{
    *os << c.name;
}

class TextAlternativeTest : public ::testing::TestWithParam<SpokenCase> {};

TEST_P(TextAlternativeTest, ReadsTheDrawing)
{
    const SpokenCase &c = GetParam();
    // Values pass through the solver and the drawing before they are put into words, so a change
    // in any of the three can alter the text.
    const auto drawing = keskor::drawing::DrawTriangle(Solved(c.mode, c.values, c.base), kPoint, kSvgCanvas);
    EXPECT_EQ(keskor::drawing::TextAlternative(drawing), c.text);
}

// HeightOutside has 120 degrees at c, so the height 7 · sin 60 = 6.062 meets the line of base A
// beyond its end, and the area is 5 · 6.062 / 2 = 15.155. In Stretched, side C is 2 · 10 · sin
// 0.5° = 0.1745 against a height of nearly 10, too narrow to draw to scale.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextAlternativeTest,
    ::testing::Values(
        SpokenCase{"Right",
                   Mode::SSS,
                   {"3", "4", "5"},
                   Base::A,
                   "Triangle with side A 3, side B 4, side C 5; angle a 36.869897645844 degrees, angle b "
                   "53.130102354156 degrees, angle c 90 degrees; right angle at c; base B, height 3, area 6."},
        SpokenCase{"HeightOutside",
                   Mode::SAS,
                   {"5", "7", "120"},
                   Base::A,
                   "Triangle with side A 5, side B 7, side C 10.4403065089106; angle a 24.5036334553454 degrees, "
                   "angle b 35.4963665446546 degrees, angle c 120 degrees; base A, height 6.06217782649101, area "
                   "15.1554445662275; the height falls outside the base."},
        SpokenCase{"Stretched",
                   Mode::SAS,
                   {"10", "10", "1"},
                   Base::C,
                   "Triangle with side A 10, side B 10, side C 0.174530709967479; angle a 89.5 degrees, angle b "
                   "89.5 degrees, angle c 1 degrees; base C, height 9.99961923064163, area 0.87262032186417; "
                   "drawn stretched, not to scale."}),
    [](const ::testing::TestParamInfo<SpokenCase> &info) { return std::string(info.param.name); });

TEST(TextAlternative, IsTheSentenceWhenThereIsNoTriangle)
{
    // A default state has all fields empty, so the variant holds NoTriangle and its sentence is
    // expected back unchanged.
    const auto drawing = keskor::drawing::DrawTriangle(keskor::solver::TriangleState{}, kPoint, kSvgCanvas);
    EXPECT_EQ(keskor::drawing::TextAlternative(drawing), "Nothing to draw: the fields are empty.");
}

}  // namespace
