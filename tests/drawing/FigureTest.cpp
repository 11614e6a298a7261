// The drawing model on a table of triangles: where the corners stand, which
// base and marks it draws, where the height's foot falls, when it stretches.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "DrawingTestSupport.h"
#include "drawing/Figure.h"

namespace {

using keskor::drawing::Anchor;
using keskor::drawing::Canvas;
using keskor::drawing::Figure;
using keskor::drawing::Label;
using keskor::drawing::LabelRole;
using keskor::drawing::Point;
using keskor::drawing::testing_support::kPoint;
using keskor::drawing::testing_support::kSvgCanvas;
using keskor::drawing::testing_support::Solved;
using keskor::solver::Base;
using keskor::solver::Mode;

// Draws the state and returns its figure. ADD_FAILURE only records the solver's sentence and lets
// the code run on. For a NoTriangle, std::get then throws std::bad_variant_access, which ends the
// test, so callers never get an empty figure.
Figure FigureOf(const keskor::solver::TriangleState &state, const Canvas &canvas = kSvgCanvas)
{
    keskor::drawing::Drawing drawing = keskor::drawing::DrawTriangle(state, kPoint, canvas);
    if (const auto *none = std::get_if<keskor::drawing::NoTriangle>(&drawing))
        ADD_FAILURE() << "no triangle: " << none->sentence;
    return std::get<Figure>(drawing);
}

double Distance(Point p, Point q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

// Twice the signed area of p, q, r (positive when counter-clockwise on the screen).
double Cross(Point p, Point q, Point r)
{
    // The y differences are taken the other way round because y grows downwards on the screen. For
    // p (0,0), q (1,0) and r (0,-1), which is above p, the result is 1 * 1 - 0 * 0 = 1:
    // counter-clockwise.
    return (q.x - p.x) * (p.y - r.y) - (p.y - q.y) * (r.x - p.x);
}

// The point is inside when it lies on the same side of all three edges. Accepting both signs makes
// the corners' direction irrelevant. A point exactly on an edge gives a zero and counts as
// outside.
bool Inside(Point p, const std::array<Point, 3> &v)
{
    const double d1 = Cross(v[0], v[1], p);
    const double d2 = Cross(v[1], v[2], p);
    const double d3 = Cross(v[2], v[0], p);
    return (d1 > 0 && d2 > 0 && d3 > 0) || (d1 < 0 && d2 < 0 && d3 < 0);
}

// One row of the table below: the calculator's inputs first, then what the figure must show for
// them.
struct ShapeCase {
    const char *name;
    Mode mode;
    std::array<std::string, 3> values;
    // The base handed to the solver. It may differ from drawnBase: the row "Right" asks for A and
    // gets B.
    Base chosen;
    Base drawnBase;                 // the finishing computation's choice
    std::optional<int> rightAngle;  // corner 0, 1, 2 = a, b, c
    // True when the height's foot falls beyond an end of the base, so that the base line needs an
    // extension to reach it.
    bool footOutside;
    // False in the rows with a right angle, where the foot is the corner itself and the square
    // already marks it.
    bool footMark;
    bool stretched;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in its
// messages instead of the struct's raw bytes.
void PrintTo(const ShapeCase &c, std::ostream *os)
{
    *os << c.name;
}

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTest, DrawsTheBaseMarksAndStretchOfItsShape)
{
    const ShapeCase &c = GetParam();
    const Figure figure = FigureOf(Solved(c.mode, c.values, c.chosen));

    EXPECT_EQ(figure.base, c.drawnBase);
    // The base's enumerator doubles as the index of the corner facing it, so Base must keep the
    // order of the vertices. The next two corners, wrapping round, are the base's left and right
    // ends: for base B the apex is 1, the left end is c (2) and the right end is a (0).
    const std::size_t apex = static_cast<std::size_t>(figure.base);
    const Point left = figure.vertices[(apex + 1) % 3];
    const Point right = figure.vertices[(apex + 2) % 3];
    EXPECT_EQ(figure.baseLine.from, left);
    EXPECT_EQ(figure.baseLine.to, right);
    EXPECT_EQ(left.y, right.y) << "the base lies level";
    EXPECT_LT(left.x, right.x);
    // A smaller y is higher on the screen.
    EXPECT_LT(figure.vertices[apex].y, left.y) << "the facing corner above it";

    // The height: from the facing corner straight down to the base line.
    EXPECT_EQ(figure.height.from, figure.vertices[apex]);
    EXPECT_DOUBLE_EQ(figure.height.to.x, figure.vertices[apex].x);
    EXPECT_DOUBLE_EQ(figure.height.to.y, left.y);
    EXPECT_EQ(figure.baseExtension.has_value(), c.footOutside);
    if (figure.baseExtension) {
        EXPECT_EQ(figure.baseExtension->to, figure.height.to);
        // An extension exists only for a foot outside the base, so a foot that is not left of the
        // left end must lie beyond the right one.
        const Point nearEnd = figure.height.to.x < left.x ? left : right;
        EXPECT_EQ(figure.baseExtension->from, nearEnd);
    }
    EXPECT_EQ(figure.footMark.has_value(), c.footMark);

    // An empty optional equals no number, so a row without a right angle expects false at all
    // three corners.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(figure.rightAngleAt[static_cast<std::size_t>(i)], c.rightAngle == i) << "corner " << i;
    // An assertion, because the next check reads the first square.
    ASSERT_EQ(figure.rightAngles.size(), c.rightAngle ? 1U : 0U);
    if (c.rightAngle) {
        // The square's first point lies on the base, level with the corner it marks.
        EXPECT_EQ(figure.rightAngles[0][0].y, figure.vertices[static_cast<std::size_t>(*c.rightAngle)].y);
    }
    // Every other corner has its arc, bending through the inside.
    EXPECT_EQ(figure.arcs.size(), c.rightAngle ? 2U : 3U);
    for (const keskor::drawing::Arc &arc : figure.arcs) {
        EXPECT_LE(arc.radius, kSvgCanvas.arcRadius);
        EXPECT_NEAR(Distance(arc.from, arc.centre), arc.radius, 1e-9);
        EXPECT_NEAR(Distance(arc.to, arc.centre), arc.radius, 1e-9);
        EXPECT_LT(std::abs(arc.sweepDegrees), 180);
        // The direction halfway along the arc, in radians. An arc swept the wrong way round would
        // have its middle outside the triangle.
        const double middle = (arc.startDegrees + arc.sweepDegrees / 2) * std::numbers::pi / 180;
        // A point half a radius from the corner in that direction. The arc's angles run
        // counter-clockwise on the screen, hence the minus before the sine.
        const Point inward{arc.centre.x + 0.5 * arc.radius * std::cos(middle),
                           arc.centre.y - 0.5 * arc.radius * std::sin(middle)};
        EXPECT_TRUE(Inside(inward, figure.vertices)) << "arc at " << arc.centre.x << "," << arc.centre.y;
    }

    EXPECT_EQ(figure.stretched, c.stretched);
    // The caption is the last label. It must mention the scale exactly when the figure is
    // stretched, so both a missing and a needless note fail.
    const std::string &caption = figure.labels.back().text;
    EXPECT_EQ(caption.find("(not to scale") != std::string::npos, c.stretched) << caption;

    // Fitted within the margins, touching them on one axis.
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const Point &v : figure.vertices) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    const double tolerance = 1e-9;
    EXPECT_GE(minX, kSvgCanvas.marginX - tolerance);
    EXPECT_LE(maxX, kSvgCanvas.width - kSvgCanvas.marginX + tolerance);
    EXPECT_GE(minY, kSvgCanvas.marginY - tolerance);
    EXPECT_LE(maxY, kSvgCanvas.height - kSvgCanvas.marginY + tolerance);
    // The margins leave 340 by 320 on this canvas. One axis has to use all its room, or the
    // triangle is drawn smaller than it could be. The other may fall short: 3-4-5 fills the width
    // but is only 255 high.
    const bool fillsWidth = std::abs((maxX - minX) - (kSvgCanvas.width - 2 * kSvgCanvas.marginX)) < 1e-6;
    const bool fillsHeight = std::abs((maxY - minY) - (kSvgCanvas.height - 2 * kSvgCanvas.marginY)) < 1e-6;
    EXPECT_TRUE(fillsWidth || fillsHeight);
}

// The foot falls outside when an obtuse angle sits at an end of the base, and inside when the base
// faces that angle. "Flat" has a base of about 2 and a height of about 0.0009, which in true
// proportion would be about 0.15 high across 340. The last argument turns each row's name into
// part of its test's name, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeTest,
    ::testing::Values(
        // A right angle chooses the base itself: its height is the other leg, its foot the corner.
        ShapeCase{"Right", Mode::SSS, {"3", "4", "5"}, Base::A, Base::B, 2, false, false, false},
        ShapeCase{"RightAtA", Mode::SAA, {"3", "90", "30"}, Base::B, Base::C, 0, false, false, false},
        ShapeCase{"AcuteFootInside", Mode::SSS, {"7", "8", "9"}, Base::C, Base::C, std::nullopt, false, true, false},
        ShapeCase{"ObtuseFootOutside", Mode::SSA, {"6", "7", "25"}, Base::B, Base::B, std::nullopt, true, true, false},
        ShapeCase{"ObtuseFootInside", Mode::SAS, {"5", "7", "120"}, Base::C, Base::C, std::nullopt, false, true, false},
        ShapeCase{"SaaBaseB", Mode::SAA, {"10", "45", "60"}, Base::B, Base::B, std::nullopt, false, true, false},
        ShapeCase{"AsaObtuseBaseA", Mode::ASA, {"30", "1", "120"}, Base::A, Base::A, std::nullopt, true, true, false},
        ShapeCase{"Flat", Mode::SAS, {"1", "1", "179.9"}, Base::C, Base::C, std::nullopt, false, true, true},
        ShapeCase{"FlatOnAShortSide", Mode::SAS, {"1", "1", "179.9"}, Base::A, Base::A, std::nullopt, true, true, true},
        ShapeCase{"Thin", Mode::SAS, {"10", "10", "1"}, Base::C, Base::C, std::nullopt, false, true, true},
        ShapeCase{"ThinRight", Mode::SAS, {"1", "100", "90"}, Base::A, Base::B, 2, false, false, true}),
    [](const ::testing::TestParamInfo<ShapeCase> &info) { return std::string(info.param.name); });

TEST(Figure, PlacesTheRightTriangleOnTheCanvas)
{
    // 3-4-5 on base B: 4 units across 340, 3 up; the corner c at the left end.
    const Figure figure = FigureOf(Solved(Mode::SSS, {"3", "4", "5"}));
    // The scale is 340 / 4 = 85, so the height is 3 * 85 = 255. Centred in the 320 between the
    // margins, it leaves 32.5 above: the top is at 70 + 32.5 = 102.5 and the base at 357.5.
    EXPECT_EQ(figure.vertices[0], (Point{530, 357.5}));
    EXPECT_EQ(figure.vertices[1], (Point{190, 102.5}));
    EXPECT_EQ(figure.vertices[2], (Point{190, 357.5}));
    EXPECT_EQ(figure.height.to, figure.vertices[2]);
    // The square runs from 12 along the base to its inner corner and then to the upright leg.
    EXPECT_EQ(figure.rightAngles[0], (keskor::drawing::SquareMark{Point{202, 357.5}, {202, 345.5}, {190, 345.5}}));
}

TEST(Figure, LabelsEverySideAngleTheHeightAndTheCaption)
{
    const Figure figure = FigureOf(Solved(Mode::SSS, {"3", "4", "5"}));
    std::vector<std::pair<std::string, LabelRole>> labels;
    for (const Label &label : figure.labels)
        labels.emplace_back(label.text, label.role);
    // The order counts: each side is followed by the angle facing it, then come the height and the
    // caption. B has the base's role although the state asked for A, because the right angle picks
    // the base.
    const std::vector<std::pair<std::string, LabelRole>> expected = {
        {"A = 3", LabelRole::Side},   {"a = 36.869897645844\u00B0", LabelRole::Angle},
        {"B = 4", LabelRole::Base},   {"b = 53.130102354156\u00B0", LabelRole::Angle},
        {"C = 5", LabelRole::Side},   {"c = 90\u00B0", LabelRole::Angle},
        {"h = 3", LabelRole::Height}, {"Base B, area 6", LabelRole::Caption}};
    EXPECT_EQ(labels, expected);
    // The base's label below it, the caption along the canvas's bottom edge.
    EXPECT_GT(figure.labels[2].at.y, figure.baseLine.from.y);
    // Half of 720 across, and the canvas's caption inset up from 460.
    EXPECT_EQ(figure.labels.back().at, (Point{360, 446}));
    EXPECT_EQ(figure.labels.back().anchor, Anchor::Middle);
}

TEST(Figure, KeepsTheShapeOnAnyCanvas)
{
    // Sides 7, 8, 9 in proportion on a wide and on a tall canvas.
    const auto state = Solved(Mode::SSS, {"7", "8", "9"}, Base::C);
    // The width sets the scale on both canvases. On the first, 260 for the side of 9 makes the
    // triangle about 172 high, within the 180 available.
    for (const Canvas canvas : {Canvas{.width = 300, .height = 200, .marginX = 20, .marginY = 10},
                                Canvas{.width = 200, .height = 900, .marginX = 5, .marginY = 40}}) {
        const Figure figure = FigureOf(state, canvas);
        const auto &v = figure.vertices;
        // Each side joins the two corners other than the one it faces. Dividing by the third side
        // cancels the scale, so the ratios hold only if x and y are scaled alike.
        const double a = Distance(v[1], v[2]);
        const double b = Distance(v[2], v[0]);
        const double c = Distance(v[0], v[1]);
        EXPECT_NEAR(a / c, 7.0 / 9, 1e-12);
        EXPECT_NEAR(b / c, 8.0 / 9, 1e-12);
        for (const Point &p : v) {
            EXPECT_GE(p.x, canvas.marginX - 1e-9);
            EXPECT_LE(p.x, canvas.width - canvas.marginX + 1e-9);
            EXPECT_GE(p.y, canvas.marginY - 1e-9);
            EXPECT_LE(p.y, canvas.height - canvas.marginY + 1e-9);
        }
        EXPECT_EQ(figure.labels.back().at, (Point{canvas.width / 2.0, canvas.height - canvas.captionInset}));
    }
}

TEST(Figure, DrawsWhatTheFinishingComputationWouldForANewBase)
{
    // The base changed after Calculate: the height label follows the base
    // drawn, not the height field's old text.
    auto state = Solved(Mode::SSS, {"7", "8", "9"}, Base::A);
    // Copied before the base changes, to compare with the drawn height afterwards.
    const std::string heightToA = state[keskor::solver::Field::Height];
    // Only the base is set, without another Calculate, so the height field still holds the height
    // to A, about 7.67. The height to C is about 5.96.
    state.base = Base::C;
    const Figure figure = FigureOf(state);
    EXPECT_EQ(figure.base, Base::C);
    EXPECT_NE(figure.heightText, heightToA);
    EXPECT_EQ(figure.heightText, Solved(Mode::SSS, {"7", "8", "9"}, Base::C)[keskor::solver::Field::Height]);
}

TEST(Figure, MarksARightAngleAsTheCalculatorReadsIt)
{
    // 90 plus less than a double holds at 90 is stored as 90: a right angle.
    const auto state = Solved(Mode::SSA, {"5", "3", "90.000000000000001"});
    // Doubles near 90 are about 1.4e-14 apart, so the extra 1e-15 is lost when the text is read.
    // The checks below rest on the solver having seen a right angle, so the test stops here if it
    // did not.
    ASSERT_TRUE(state.rightTriangle);
    const Figure figure = FigureOf(state);
    // The third input of this mode is the angle a, hence corner 0.
    EXPECT_TRUE(figure.rightAngleAt[0]);
    EXPECT_EQ(figure.rightAngles.size(), 1U);
}

}  // namespace
