#include "tools/solve/TriangleDrawing.h"

#include <variant>

#include "drawing/FigureSvg.h"

#include "numeric/NumberText.h"

namespace keskor::solve_cli {

namespace {

// The tool's drawing: wide margins leave room for the labels beside a thin
// triangle and above and below a flat one.
constexpr drawing::Canvas kSvgCanvas{.width = 720, .height = 460, .marginX = 190, .marginY = 70};

}  // namespace

std::optional<std::string> DrawTriangle(const solver::TriangleState &state, const numeric::NumberFormat &format)
{
    const drawing::Drawing drawn = drawing::DrawTriangle(state, format, kSvgCanvas);
    const drawing::Figure *figure = std::get_if<drawing::Figure>(&drawn);
    if (!figure)
        return std::nullopt;
    return drawing::FigureSvg(*figure, kSvgCanvas);
}

}  // namespace keskor::solve_cli
