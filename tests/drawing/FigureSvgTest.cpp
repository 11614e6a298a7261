// The SVG writer's choices beyond the tool's kept drawings: the canvas's
// size and the angles' arcs.

#include <gtest/gtest.h>

#include <string>

#include "DrawingTestSupport.h"
#include "drawing/FigureSvg.h"

namespace {

using keskor::drawing::Canvas;
using keskor::drawing::Figure;
using keskor::drawing::testing_support::kPoint;
using keskor::drawing::testing_support::Solved;

// How often `part` occurs in `text`.
int Count(const std::string &text, const std::string &part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

TEST(FigureSvg, TakesTheCanvasSizeAndDrawsArcsOnRequest)
{
    const Canvas canvas{.width = 400, .height = 300, .marginX = 60, .marginY = 40};
    const auto drawing =
        keskor::drawing::DrawTriangle(Solved(keskor::solver::Mode::SSS, {"3", "4", "5"}), kPoint, canvas);
    const Figure &figure = std::get<Figure>(drawing);

    const std::string plain = keskor::drawing::FigureSvg(figure, canvas);
    EXPECT_NE(plain.find("width=\"400\" height=\"300\" viewBox=\"0 0 400 300\""), std::string::npos) << plain;
    EXPECT_EQ(Count(plain, "<path "), 0);
    EXPECT_EQ(Count(plain, "<polyline "), 1) << "the right angle's square";

    const std::string withArcs = keskor::drawing::FigureSvg(figure, canvas, {.angleArcs = true});
    // Two arcs, a and b: c has its square.
    EXPECT_EQ(Count(withArcs, "<path d=\"M"), 2) << withArcs;
    // Both turn counter-clockwise on the screen from the first neighbour to
    // the second: SVG's sweep flag 0.
    EXPECT_EQ(Count(withArcs, " 0 0,0 "), 2) << withArcs;
}

TEST(FigureSvg, EscapesMarkupInLabels)
{
    auto state = Solved(keskor::solver::Mode::SSS, {"3", "4", "5"});
    Figure figure =
        std::get<Figure>(keskor::drawing::DrawTriangle(state, kPoint, keskor::drawing::testing_support::kSvgCanvas));
    figure.labels.front().text = "<&\"\x01>";
    const std::string svg = keskor::drawing::FigureSvg(figure, keskor::drawing::testing_support::kSvgCanvas);
    EXPECT_NE(svg.find(">&lt;&amp;&quot;&gt;</text>"), std::string::npos);
}

}  // namespace
