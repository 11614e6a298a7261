/*
 * Writes a laid-out Figure as SVG text, appending every element to one string and computing no
 * geometry of its own. Coordinates pass through AppendNumber and label texts through
 * AppendEscaped, while the styles are fixed markup. SVG paints later elements over earlier ones,
 * so the order of calls in FigureSvg decides what covers what.
 */
#include "drawing/FigureSvg.h"

#include <array>
#include <charconv>
#include <string_view>

namespace keskor::drawing {

namespace {

// Coordinates with one decimal: a tenth of a unit is finer than any screen shows.
void AppendNumber(std::string &out, double value)
{
    // to_chars ignores the locale and always writes '.' as the decimal point. A decimal comma
    // would be read as a separator between coordinates. For example, 12.34 becomes "12.3".
    std::array<char, 32> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed, 1);
    out.append(digits.data(), result.ptr);
}

// Text content and attribute values: markup characters escaped, control
// characters (which XML 1.0 forbids) left out.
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
            // The cast matters where char is signed: the bytes of a UTF-8 sequence, such as C2 B0
            // for the degree sign, would otherwise compare as negative and be dropped.
            if (static_cast<unsigned char>(c) >= 0x20)
                out += c;
        }
    }
}

void AppendLine(std::string &out, const Segment &line, std::string_view style)
{
    out += "<line x1=\"";
    AppendNumber(out, line.from.x);
    out += "\" y1=\"";
    AppendNumber(out, line.from.y);
    out += "\" x2=\"";
    AppendNumber(out, line.to.x);
    out += "\" y2=\"";
    AppendNumber(out, line.to.y);
    out += "\" ";
    out += style;
    out += "/>\n";
}

// One SVG element with the three points as its `points` attribute.
void AppendShape(std::string &out, std::string_view element, const std::array<Point, 3> &points)
{
    // The element arrives with its '<' and its other attributes but not yet closed, so the points
    // can be added as the last attribute.
    out += element;
    out += " points=\"";
    for (const Point &p : points) {
        AppendNumber(out, p.x);
        out += ',';
        AppendNumber(out, p.y);
        out += ' ';
    }
    // Each point ends with a space; with three points there is always one to remove here.
    out.pop_back();
    out += "\"/>\n";
}

void AppendMark(std::string &out, const SquareMark &mark)
{
    AppendShape(out, "<polyline fill=\"none\" stroke=\"#000\" stroke-width=\"1\"", mark);
}

// Both radii are equal, which makes the arc circular. The large-arc flag stays 0 because the sweep
// is below 180 degrees in magnitude; just the last flag varies, so a sweep of 60 writes 0 and one
// of -60 writes 1.
void AppendArc(std::string &out, const Arc &arc)
{
    out += "<path d=\"M";
    AppendNumber(out, arc.from.x);
    out += ',';
    AppendNumber(out, arc.from.y);
    out += " A";
    AppendNumber(out, arc.radius);
    out += ',';
    AppendNumber(out, arc.radius);
    // SVG sweeps clockwise on the screen for flag 1; the arc's sweep is counted the other way.
    out += arc.sweepDegrees > 0 ? " 0 0,0 " : " 0 0,1 ";
    AppendNumber(out, arc.to.x);
    out += ',';
    AppendNumber(out, arc.to.y);
    out += "\" fill=\"none\" stroke=\"#000\" stroke-width=\"1\"/>\n";
}

std::string_view AnchorName(Anchor anchor)
{
    switch (anchor) {
    case Anchor::Start:
        return "start";
    case Anchor::End:
        return "end";
    case Anchor::Middle:
        break;
    }
    // Placed after the switch so that every path returns a valid anchor.
    return "middle";
}

std::string_view RoleStyle(LabelRole role)
{
    switch (role) {
    case LabelRole::Base:
        return "fill=\"#06c\" font-weight=\"bold\"";
    case LabelRole::Height:
        return "fill=\"#c00\"";
    case LabelRole::Caption:
        return "font-size=\"12\"";
    case LabelRole::Side:
    case LabelRole::Angle:
        break;
    }
    // Side and angle labels have no style of their own and inherit the font settings of the root
    // element.
    return {};
}

void AppendLabel(std::string &out, const Label &label)
{
    out += "<text x=\"";
    AppendNumber(out, label.at.x);
    out += "\" y=\"";
    AppendNumber(out, label.at.y);
    out += "\" text-anchor=\"";
    out += AnchorName(label.anchor);
    // A label's point marks the vertical middle of its text, whereas SVG by default puts the
    // text's baseline there.
    out += "\" dominant-baseline=\"middle\"";
    const std::string_view style = RoleStyle(label.role);
    if (!style.empty()) {
        out += ' ';
        out += style;
    }
    out += '>';
    AppendEscaped(out, label.text);
    out += "</text>\n";
}

}  // namespace

std::string FigureSvg(const Figure &figure, const Canvas &canvas, const SvgOptions &options)
{
    // The same numbers serve as size and viewBox, so one canvas unit is one SVG unit and the
    // figure's coordinates can be written unchanged.
    const std::string width = std::to_string(canvas.width);
    const std::string height = std::to_string(canvas.height);
    std::string out;
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" + height +
           "\" viewBox=\"0 0 " + width + ' ' + height +
           "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"13\">\n";
    out += "<rect width=\"" + width + "\" height=\"" + height + "\" fill=\"#fff\"/>\n";

    if (figure.baseExtension)
        AppendLine(out, *figure.baseExtension, "stroke=\"#888\" stroke-width=\"1\" stroke-dasharray=\"2,3\"");
    AppendLine(out, figure.height, "stroke=\"#c00\" stroke-width=\"1.5\" stroke-dasharray=\"6,4\"");
    AppendShape(out, "<polygon fill=\"#eef3fb\" stroke=\"#000\" stroke-width=\"2\" stroke-linejoin=\"round\"",
                figure.vertices);
    // Drawn after the polygon so that the wider base stroke covers the outline along that side.
    AppendLine(out, figure.baseLine, "stroke=\"#06c\" stroke-width=\"4\"");
    for (const SquareMark &mark : figure.rightAngles)
        AppendMark(out, mark);
    if (figure.footMark)
        AppendMark(out, *figure.footMark);
    if (options.angleArcs) {
        for (const Arc &arc : figure.arcs)
            AppendArc(out, arc);
    }
    // Labels come last so that no line or fill is painted over their text.
    for (const Label &label : figure.labels)
        AppendLabel(out, label);
    out += "</svg>\n";
    return out;
}

}  // namespace keskor::drawing
