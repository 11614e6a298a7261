#include "TriangleDrawing.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>

#include "NumberText.h"

namespace keskor::solve_cli {
namespace {

using solver::Field;

constexpr double kWidth = 720;
constexpr double kHeight = 460;
constexpr double kMarginX = 190;      // room for the labels beside the triangle
constexpr double kMarginY = 70;       // and above and below it
constexpr double kMinAspect = 0.125;  // height to width (or width to height) below this is stretched
constexpr double kLabelOffset = 14;
constexpr double kRightMark = 12;

struct Point {
    double x = 0;
    double y = 0;
};

Point operator+(Point p, Point q)
{
    return {p.x + q.x, p.y + q.y};
}
Point operator-(Point p, Point q)
{
    return {p.x - q.x, p.y - q.y};
}
Point operator*(double k, Point p)
{
    return {k * p.x, k * p.y};
}
double Length(Point p)
{
    return std::hypot(p.x, p.y);
}
Point Unit(Point p)
{
    const double length = Length(p);
    return length > 0 ? (1 / length) * p : Point{0, 0};
}

void AppendNumber(std::string &out, double value)
{
    std::array<char, 32> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed, 1);
    out.append(digits.data(), result.ptr);
}

void AppendEscaped(std::string &out, std::string_view text)
{
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            if (static_cast<unsigned char>(c) >= 0x20)
                out += c;
        }
    }
}

void AppendLine(std::string &out, Point p, Point q, std::string_view style)
{
    out += "<line x1=\"";
    AppendNumber(out, p.x);
    out += "\" y1=\"";
    AppendNumber(out, p.y);
    out += "\" x2=\"";
    AppendNumber(out, q.x);
    out += "\" y2=\"";
    AppendNumber(out, q.y);
    out += "\" ";
    out += style;
    out += "/>\n";
}

// A label centred on `at` (or beginning there, with anchor "start").
void AppendLabel(std::string &out, Point at, std::string_view text, std::string_view style = {},
                 std::string_view anchor = "middle")
{
    out += "<text x=\"";
    AppendNumber(out, at.x);
    out += "\" y=\"";
    AppendNumber(out, at.y);
    out += "\" text-anchor=\"";
    out += anchor;
    out += "\" dominant-baseline=\"middle\"";
    if (!style.empty()) {
        out += ' ';
        out += style;
    }
    out += '>';
    AppendEscaped(out, text);
    out += "</text>\n";
}

// One SVG element with the three points as its `points` attribute.
void AppendShape(std::string &out, std::string_view element, const std::array<Point, 3> &points)
{
    out += element;
    out += " points=\"";
    for (const Point &p : points) {
        AppendNumber(out, p.x);
        out += ',';
        AppendNumber(out, p.y);
        out += ' ';
    }
    out.pop_back();
    out += "\"/>\n";
}

// The square mark of a right angle at `corner` between the directions to
// `first` and `second`.
void AppendRightMark(std::string &out, Point corner, Point first, Point second, double size)
{
    const Point u = size * Unit(first - corner);
    const Point v = size * Unit(second - corner);
    const std::array<Point, 3> points = {corner + u, corner + u + v, corner + v};
    AppendShape(out, "<polyline fill=\"none\" stroke=\"#000\" stroke-width=\"1\"", points);
}

numeric::Extended Read(const solver::TriangleState &state, Field field, const numeric::NumberFormat &format)
{
    try {
        return numeric::TextToNumber(state[field], format);
    } catch (const numeric::EConvertError &) {
        return 0;
    }
}

// The three sides divided by the longest, so that squaring them can neither
// overflow nor underflow; nothing when there is no longest side to divide by.
std::optional<std::array<double, 3>> ScaledSides(const solver::TriangleState &state,
                                                 const numeric::NumberFormat &format)
{
    const std::array<numeric::Extended, 3> sides = {
        Read(state, Field::SideA, format), Read(state, Field::SideB, format), Read(state, Field::SideC, format)};
    const numeric::Extended longest = std::max({sides[0], sides[1], sides[2]});
    if (!std::isfinite(longest) || !(longest > 0))
        return std::nullopt;
    std::array<double, 3> scaled{};
    for (std::size_t i = 0; i < 3; ++i) {
        if (!std::isfinite(sides[i]) || sides[i] < 0)
            return std::nullopt;
        scaled[i] = static_cast<double>(sides[i] / longest);
    }
    return scaled;
}

bool Finite(Point p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

}  // namespace

std::optional<std::string> DrawTriangle(const solver::TriangleState &state, const numeric::NumberFormat &format)
{
    // Vertices in the order A, B, C; side A lies between B and C, and so on.
    // The shape is all that is drawn, so the sides are taken relative to the
    // longest: the size of the numbers does not matter.
    const std::optional<std::array<double, 3>> scaledSides = ScaledSides(state, format);
    if (!scaledSides)
        return std::nullopt;
    const std::array<double, 3> &sides = *scaledSides;
    const int base = state.base ? static_cast<int>(*state.base) : 0;
    const auto at = [](int i) { return static_cast<std::size_t>(i % 3); };
    // The base's ends, left and right, and the vertex facing it.
    const std::size_t apex = at(base);
    const std::size_t left = at(base + 1);
    const std::size_t right = at(base + 2);

    // Base from (0, 0) to (L, 0); the apex above it, y upwards.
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
    const bool toScale = stretchX == 1 && stretchY == 1;
    const double scale =
        std::min((kWidth - 2 * kMarginX) / (spanX > 0 ? spanX : 1), (kHeight - 2 * kMarginY) / (spanY > 0 ? spanY : 1));
    const double drawnWidth = spanX * scale;
    const double drawnHeight = spanY * scale;
    const double originX = (kWidth - drawnWidth) / 2;
    const double originY = (kHeight + drawnHeight) / 2;  // the base line, y downwards on screen
    const auto place = [&](Point p) {
        return Point{originX + (p.x - minX) * stretchX * scale, originY - p.y * stretchY * scale};
    };
    std::array<Point, 3> vertex{};
    for (std::size_t i = 0; i < 3; ++i)
        vertex[i] = place(model[i]);
    const Point centre = (1.0 / 3) * (vertex[0] + vertex[1] + vertex[2]);
    const Point foot = place({apexX, 0});
    if (!Finite(vertex[0]) || !Finite(vertex[1]) || !Finite(vertex[2]) || !Finite(foot))
        return std::nullopt;

    std::string out;
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"720\" height=\"460\" viewBox=\"0 0 720 460\" "
           "font-family=\"DejaVu Sans, sans-serif\" font-size=\"13\">\n";
    out += "<rect width=\"720\" height=\"460\" fill=\"#fff\"/>\n";

    // The height, dashed; the base line is extended to its foot when the foot
    // falls outside the base.
    const Point baseLeft = vertex[left];
    const Point baseRight = vertex[right];
    if (foot.x < std::min(baseLeft.x, baseRight.x) || foot.x > std::max(baseLeft.x, baseRight.x)) {
        const Point nearEnd = std::abs(foot.x - baseLeft.x) < std::abs(foot.x - baseRight.x) ? baseLeft : baseRight;
        AppendLine(out, nearEnd, foot, "stroke=\"#888\" stroke-width=\"1\" stroke-dasharray=\"2,3\"");
    }
    AppendLine(out, vertex[apex], foot, "stroke=\"#c00\" stroke-width=\"1.5\" stroke-dasharray=\"6,4\"");

    AppendShape(out, "<polygon fill=\"#eef3fb\" stroke=\"#000\" stroke-width=\"2\" stroke-linejoin=\"round\"", vertex);
    AppendLine(out, baseLeft, baseRight, "stroke=\"#06c\" stroke-width=\"4\"");

    // Right angles: the one read back from the angle fields, and the height's foot.
    constexpr std::array<Field, 3> kAngles = {Field::AngleA, Field::AngleB, Field::AngleC};
    constexpr std::array<Field, 3> kSides = {Field::SideA, Field::SideB, Field::SideC};
    for (std::size_t i = 0; i < 3; ++i) {
        if (Read(state, kAngles[i], format) != 90)
            continue;
        const Point p = vertex[(i + 1) % 3];
        const Point q = vertex[(i + 2) % 3];
        const double room = 0.4 * std::min(Length(p - vertex[i]), Length(q - vertex[i]));
        AppendRightMark(out, vertex[i], p, q, std::min(kRightMark, room));
    }
    if (Length(foot - baseLeft) > 1 && Length(foot - baseRight) > 1 && Length(vertex[apex] - foot) > 1)
        AppendRightMark(out, foot, vertex[apex], baseRight.x > foot.x ? baseRight : baseLeft, 7);

    // Labels. The base's text below it, the other sides' beyond their
    // midpoints; the apex's angle above it and the base ends' angles outside
    // them, one row nearer the base than its text; the height's text beside its lower part. This keeps
    // them apart for thin and flat shapes alike.
    static constexpr std::array<std::string_view, 3> kSideNames = {"A", "B", "C"};
    static constexpr std::array<std::string_view, 3> kAngleNames = {"a", "b", "c"};
    const auto anchorFor = [](double dx) { return dx > 0.3 ? "start" : dx < -0.3 ? "end" : "middle"; };
    for (std::size_t i = 0; i < 3; ++i) {
        std::string text(kSideNames[i]);
        text += " = ";
        text += state[kSides[i]];
        const Point p = vertex[(i + 1) % 3];
        const Point q = vertex[(i + 2) % 3];
        const Point middle = 0.5 * (p + q);
        if (i == apex) {
            AppendLabel(out, middle + Point{0, 2 * kLabelOffset + 10}, text, "fill=\"#06c\" font-weight=\"bold\"");
        } else {
            Point normal = Unit(Point{-(q - p).y, (q - p).x});
            if ((normal.x * (middle - centre).x + normal.y * (middle - centre).y) < 0)
                normal = -1.0 * normal;
            AppendLabel(out, middle + kLabelOffset * normal, text, {}, anchorFor(normal.x));
        }

        std::string angle(kAngleNames[i]);
        angle += " = ";
        angle += state[kAngles[i]];
        angle += "\u00B0";
        if (i == apex) {
            AppendLabel(out, vertex[i] + Point{0, -kLabelOffset}, angle);
        } else {
            const double side = i == left ? -1 : 1;
            AppendLabel(out, vertex[i] + Point{side * 8, kLabelOffset + 6}, angle, {}, side < 0 ? "end" : "start");
        }
    }
    {
        const Point at = foot + 0.3 * (vertex[apex] - foot);
        std::string text = "h = ";
        text += state[Field::Height];
        AppendLabel(out, at + Point{6, 0}, text, "fill=\"#c00\"", "start");
    }

    std::string caption = "Base ";
    caption += kSideNames[apex];
    caption += ", area ";
    caption += state[Field::Area];
    if (!toScale)
        caption += " (not to scale: stretched to stay readable)";
    AppendLabel(out, Point{kWidth / 2, kHeight - 14}, caption, "font-size=\"12\"");
    out += "</svg>\n";
    return out;
}

}  // namespace keskor::solve_cli
