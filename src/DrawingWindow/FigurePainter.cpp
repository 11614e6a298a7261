/*
 * Turns a drawing from the model into calls on a toolkit canvas. CanvasFor sets the size and
 * margins the model fits its drawing into, and PaintDrawing paints the result, so both must work
 * from the same size for the figure to fit the area. The helpers translate the model's points,
 * anchors and label roles into the toolkit's own types.
 */
#include "DrawingWindow/FigurePainter.h"

#include <algorithm>
#include <vector>

namespace keskor::drawing {

namespace {

// Colours as 0x00BBGGRR.
constexpr vcl::TColor kOutline = 0x000000;
constexpr vcl::TColor kFill = 0xFBF3EE;
// The digits run blue, green, red: this is blue 0xCC, green 0x66 and no red, a blue that would
// turn orange if read as RRGGBB.
constexpr vcl::TColor kBase = 0xCC6600;
constexpr vcl::TColor kHeight = 0x0000CC;
constexpr vcl::TColor kExtension = 0x888888;
constexpr vcl::TColor kGround = 0xFFFFFF;

constexpr const char *kFontName = "DejaVu Sans";

vcl::TPointF At(Point point)
{
    return {point.x, point.y};
}

std::vector<vcl::TPointF> Points(const std::array<Point, 3> &points)
{
    return {At(points[0]), At(points[1]), At(points[2])};
}

vcl::TTextAnchor AnchorOf(Anchor anchor)
{
    // With no default, a compiler can warn of an anchor added to the enum; Middle, like a value
    // outside the enum, ends at the return below.
    switch (anchor) {
    case Anchor::Start:
        return vcl::TTextAnchor::Start;
    case Anchor::End:
        return vcl::TTextAnchor::End;
    case Anchor::Middle:
        break;
    }
    return vcl::TTextAnchor::Middle;
}

vcl::TFont FontFor(LabelRole role)
{
    vcl::TFont font{.name = kFontName, .size = 10, .color = kOutline, .style = vcl::fsPlain, .height = 13};
    switch (role) {
    case LabelRole::Base:
        font.color = kBase;
        font.style = vcl::fsBold;
        break;
    case LabelRole::Height:
        font.color = kHeight;
        break;
    case LabelRole::Caption:
        font.height = 12;
        break;
    case LabelRole::Side:
    case LabelRole::Angle:
        break;
    }
    return font;
}

void PaintFigure(const Figure &figure, vcl::TCanvas &canvas)
{
    const vcl::TPen thin{.color = kOutline, .width = 1, .dashes = {}};
    if (figure.baseExtension)
        canvas.Line(At(figure.baseExtension->from), At(figure.baseExtension->to),
                    {.color = kExtension, .width = 1, .dashes = {2, 3}});
    canvas.Line(At(figure.height.from), At(figure.height.to), {.color = kHeight, .width = 1.5, .dashes = {6, 4}});
    canvas.Polygon(Points(figure.vertices), {.color = kOutline, .width = 2, .dashes = {}}, kFill);
    // Drawn after the triangle so that the thicker base covers its outline along that side.
    canvas.Line(At(figure.baseLine.from), At(figure.baseLine.to), {.color = kBase, .width = 4, .dashes = {}});
    for (const SquareMark &mark : figure.rightAngles)
        canvas.Polyline(Points(mark), thin);
    if (figure.footMark)
        canvas.Polyline(Points(*figure.footMark), thin);
    for (const Arc &arc : figure.arcs)
        canvas.Arc(At(arc.centre), arc.radius, arc.startDegrees, arc.sweepDegrees, thin);
    for (const Label &label : figure.labels)
        canvas.Text(At(label.at), label.text, AnchorOf(label.anchor), FontFor(label.role));
}

}  // namespace

// A 600 by 400 area gets margins of 180 and 60; at 100 wide, 30 is raised to 40, and at 800 wide,
// 240 is cut to 190.
Canvas CanvasFor(int width, int height)
{
    // Room for the longest labels at the sides (sixteen digits), less on a
    // small window; room above and below for a label and the caption.
    return {.width = width,
            .height = height,
            .marginX = std::clamp(width * 0.3, 40.0, 190.0),
            .marginY = std::clamp(height * 0.15, 36.0, 70.0)};
}

void PaintDrawing(const Drawing &drawing, vcl::TCanvas &canvas)
{
    canvas.Clear(kGround);
    if (const auto *figure = std::get_if<Figure>(&drawing)) {
        PaintFigure(*figure, canvas);
        return;
    }
    // Reached when the drawing is no figure; std::get below throws if the variant ever holds a
    // third kind.
    const vcl::TFont font{.name = kFontName, .size = 10, .color = kOutline, .style = vcl::fsPlain, .height = 13};
    canvas.Text({canvas.Width() / 2.0, canvas.Height() / 2.0}, std::get<NoTriangle>(drawing).sentence,
                vcl::TTextAnchor::Middle, font);
}

}  // namespace keskor::drawing
