// The SVG writer's choices beyond the tool's kept drawings: the canvas's
// size and the angles' arcs.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "DrawingTestSupport.h"
#include "FigureSvg.h"

namespace {

using keskor::drawing::Canvas;
using keskor::drawing::Figure;
using keskor::drawing::testing_support::kPoint;
using keskor::drawing::testing_support::Solved;

std::ptrdiff_t Count(const std::string &text, const std::string &pattern)
{
    const std::regex expression(pattern);
    return std::distance(std::sregex_iterator(text.begin(), text.end(), expression), std::sregex_iterator());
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
    // Two arcs, a and b: c has its square. Each bends through the inside of
    // the triangle, counter-clockwise on the screen from side to side.
    EXPECT_EQ(Count(withArcs, "<path d=\"M[0-9.]+,[0-9.]+ A[0-9.]+,[0-9.]+ 0 0,[01] [0-9.]+,[0-9.]+\" "), 2)
        << withArcs;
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
