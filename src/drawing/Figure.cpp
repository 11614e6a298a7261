#include "drawing/Figure.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "drawing/FieldValues.h"
#include "drawing/PointMath.h"
#include "drawing/Sentences.h"

namespace keskor::drawing {

namespace {

using detail::FieldValues;

// A shape whose height is below this fraction of its width (or its width
// below this fraction of its height) is stretched to it.
constexpr double kMinAspect = 0.125;

constexpr std::array<std::string_view, 3> kSideNames = {"A", "B", "C"};
constexpr std::array<std::string_view, 3> kAngleNames = {"a", "b", "c"};

// The square mark at `corner` between the directions to `first` and `second`.
SquareMark RightMark(Point corner, Point first, Point second, double size)
{
    const Point u = size * Unit(first - corner);
    const Point v = size * Unit(second - corner);
    return {corner + u, corner + u + v, corner + v};
}

// Direction of `to` seen from `from`, in degrees counter-clockwise on the screen.
double ScreenDegrees(Point from, Point to)
{
    constexpr double kDegreesPerRadian = 57.295779513082320876798;
    return std::atan2(from.y - to.y, to.x - from.x) * kDegreesPerRadian;
}

// The arc of the angle at `corner`, whose neighbours are `first` and `second`;
// nothing when the corner has no room for one.
std::optional<Arc> AngleArc(Point corner, Point first, Point second, double maxRadius)
{
    const double radius = std::min(maxRadius, 0.4 * std::min(Length(first - corner), Length(second - corner)));
    if (!(radius >= 1))
        return std::nullopt;
    Arc arc;
    arc.centre = corner;
    arc.radius = radius;
    arc.startDegrees = ScreenDegrees(corner, first);
    double sweep = ScreenDegrees(corner, second) - arc.startDegrees;
    if (sweep > 180)
        sweep -= 360;
    else if (sweep < -180)
        sweep += 360;
    arc.sweepDegrees = sweep;
    arc.from = corner + radius * Unit(first - corner);
    arc.to = corner + radius * Unit(second - corner);
    return arc;
}

// Where the corners stand on the canvas, and the height's foot.
struct Placement {
    std::array<Point, 3> vertex{};
    Point foot;
    bool stretched = false;
};

// Base from (0, 0) to (L, 0) with the facing corner above it, y upwards;
// then stretched if need be and fitted into the canvas within its margins.
Placement Place(const std::array<double, 3> &sides, std::size_t apex, std::size_t left, std::size_t right,
                const Canvas &canvas)
{
    const double baseLength = sides[apex];
    const double toLeft = sides[right];  // the side between apex and left end faces the right end
    const double toRight = sides[left];
    const double apexX =
        baseLength > 0 ? (baseLength * baseLength + toLeft * toLeft - toRight * toRight) / (2 * baseLength) : 0;
    const double apexY = std::sqrt(std::max(0.0, toLeft * toLeft - apexX * apexX));

    std::array<Point, 3> model{};
    model[left] = {0, 0};
    model[right] = {baseLength, 0};
    model[apex] = {apexX, apexY};

    const double minX = std::min({0.0, apexX, baseLength});
    const double maxX = std::max({0.0, apexX, baseLength});
    double spanX = maxX - minX;
    double spanY = apexY;
    // Stretch the short extent of a very flat or very thin shape.
    double stretchX = 1;
    double stretchY = 1;
    if (spanY < kMinAspect * spanX) {
        stretchY = spanY > 0 ? kMinAspect * spanX / spanY : 1;
        spanY = kMinAspect * spanX;
    } else if (spanX < kMinAspect * spanY) {
        stretchX = spanX > 0 ? kMinAspect * spanY / spanX : 1;
        spanX = kMinAspect * spanY;
    }
    const double width = canvas.width;
    const double height = canvas.height;
    const double scale = std::min((width - 2 * canvas.marginX) / (spanX > 0 ? spanX : 1),
                                  (height - 2 * canvas.marginY) / (spanY > 0 ? spanY : 1));
    const double originX = (width - spanX * scale) / 2;
    const double originY = (height + spanY * scale) / 2;  // the base line, y downwards on the canvas
    const auto place = [&](Point p) {
        return Point{originX + (p.x - minX) * stretchX * scale, originY - p.y * stretchY * scale};
    };
    Placement placement;
    for (std::size_t i = 0; i < 3; ++i)
        placement.vertex[i] = place(model[i]);
    placement.foot = place({apexX, 0});
    placement.stretched = !(stretchX == 1 && stretchY == 1);
    return placement;
}

// The labels: the base's text below it, the other sides' beyond their
// midpoints; the apex's angle above it and the base ends' angles outside
// them, one row nearer the base than its text; the height's text beside its
// lower part. This keeps them apart for thin and flat shapes alike.
void AddLabels(Figure &figure, std::size_t apex, std::size_t left, const Canvas &canvas)
{
    const std::array<Point, 3> &vertex = figure.vertices;
    const Point centre = (1.0 / 3) * (vertex[0] + vertex[1] + vertex[2]);
    const double offset = canvas.labelOffset;
    const auto anchorFor = [](double dx) {
        return dx > 0.3 ? Anchor::Start : dx < -0.3 ? Anchor::End : Anchor::Middle;
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string sideText = std::string(kSideNames[i]) + " = " + figure.sideTexts[i];
        const Point p = vertex[(i + 1) % 3];
        const Point q = vertex[(i + 2) % 3];
        const Point middle = 0.5 * (p + q);
        if (i == apex) {
            figure.labels.push_back({middle + Point{0, 2 * offset + 10}, sideText, Anchor::Middle, LabelRole::Base});
        } else {
            Point normal = Unit(Point{-(q - p).y, (q - p).x});
            if ((normal.x * (middle - centre).x + normal.y * (middle - centre).y) < 0)
                normal = -1.0 * normal;
            figure.labels.push_back({middle + offset * normal, sideText, anchorFor(normal.x), LabelRole::Side});
        }

        const std::string angleText = std::string(kAngleNames[i]) + " = " + figure.angleTexts[i] + "\u00B0";
        if (i == apex) {
            figure.labels.push_back({vertex[i] + Point{0, -offset}, angleText, Anchor::Middle, LabelRole::Angle});
        } else {
            const double side = i == left ? -1 : 1;
            figure.labels.push_back({vertex[i] + Point{side * 8, offset + 6}, angleText,
                                     side < 0 ? Anchor::End : Anchor::Start, LabelRole::Angle});
        }
    }
    const Point heightAt = figure.height.to + 0.3 * (figure.height.from - figure.height.to);
    figure.labels.push_back({heightAt + Point{6, 0}, "h = " + figure.heightText, Anchor::Start, LabelRole::Height});

    std::string caption = "Base ";
    caption += kSideNames[apex];
    caption += ", area ";
    caption += figure.areaText;
    if (figure.stretched)
        caption += " (not to scale: stretched to stay readable)";
    figure.labels.push_back({{canvas.width / 2.0, canvas.height - canvas.captionInset},
                             std::move(caption),
                             Anchor::Middle,
                             LabelRole::Caption});
}

Drawing Layout(const FieldValues &values, const Canvas &canvas)
{
    // Corners in the order a, b, c; side A lies between b and c, and so on.
    const std::size_t apex = static_cast<std::size_t>(values.base);  // the corner facing the base
    const std::size_t left = (apex + 1) % 3;
    const std::size_t right = (apex + 2) % 3;
    const Placement placement = Place(values.scaledSides, apex, left, right, canvas);
    const std::array<Point, 3> &vertex = placement.vertex;
    const Point foot = placement.foot;
    if (!Finite(vertex[0]) || !Finite(vertex[1]) || !Finite(vertex[2]) || !Finite(foot))
        return NoTriangle{std::string(detail::kOutOfDrawingRange)};

    Figure figure;
    figure.vertices = vertex;
    figure.base = values.base;
    figure.stretched = placement.stretched;
    figure.rightAngleAt = values.rightAngle;
    figure.sideTexts = values.sideTexts;
    figure.angleTexts = values.angleTexts;
    figure.heightText = values.heightText;
    figure.areaText = values.areaText;

    const Point baseLeft = vertex[left];
    const Point baseRight = vertex[right];
    figure.baseLine = {baseLeft, baseRight};
    figure.height = {vertex[apex], foot};
    if (foot.x < std::min(baseLeft.x, baseRight.x) || foot.x > std::max(baseLeft.x, baseRight.x)) {
        const Point nearEnd = std::abs(foot.x - baseLeft.x) < std::abs(foot.x - baseRight.x) ? baseLeft : baseRight;
        figure.baseExtension = Segment{nearEnd, foot};
    }

    for (std::size_t i = 0; i < 3; ++i) {
        const Point p = vertex[(i + 1) % 3];
        const Point q = vertex[(i + 2) % 3];
        if (values.rightAngle[i]) {
            const double room = 0.4 * std::min(Length(p - vertex[i]), Length(q - vertex[i]));
            figure.rightAngles.push_back(RightMark(vertex[i], p, q, std::min(canvas.rightMark, room)));
        } else if (const std::optional<Arc> arc = AngleArc(vertex[i], p, q, canvas.arcRadius)) {
            figure.arcs.push_back(*arc);
        }
    }
    if (Length(foot - baseLeft) > 1 && Length(foot - baseRight) > 1 && Length(vertex[apex] - foot) > 1)
        figure.footMark = RightMark(foot, vertex[apex], baseRight.x > foot.x ? baseRight : baseLeft, canvas.footMark);

    AddLabels(figure, apex, left, canvas);
    return figure;
}

}  // namespace

Drawing DrawTriangle(const solver::TriangleState &state, const numeric::NumberFormat &format, const Canvas &canvas)
{
    std::variant<FieldValues, NoTriangle> values = detail::ReadFieldValues(state, format);
    if (NoTriangle *none = std::get_if<NoTriangle>(&values))
        return std::move(*none);
    return Layout(std::get<FieldValues>(values), canvas);
}

Drawing DrawAfterCalculate(const solver::Outcome &outcome, const solver::TriangleState &state,
                           const numeric::NumberFormat &format, const Canvas &canvas)
{
    switch (outcome.kind) {
    case solver::Outcome::Kind::Finished:
        break;
    case solver::Outcome::Kind::Focus:
        return NoTriangle{detail::FieldIsEmpty(outcome.focus)};
    case solver::Outcome::Kind::Notice:
        return NoTriangle{std::string(detail::kRejected)};
    case solver::Outcome::Kind::Error:
        return NoTriangle{std::string(detail::kCalculationFailed)};
    }
    return DrawTriangle(state, format, canvas);
}

}  // namespace keskor::drawing
