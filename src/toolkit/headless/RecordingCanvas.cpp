/*
 * Turns each drawing call into one line of text appended to calls, so that a test can compare a
 * picture as strings. Small helpers format numbers, points, colours and pens the same way for
 * every shape. Nothing is drawn, and the order of the lines is the order of painting.
 */
#include "toolkit/headless/RecordingCanvas.h"

#include <cstdio>

namespace vcl::headless {

namespace {

std::string Number(double value)
{
    char text[32];
    // One decimal hides tiny rounding differences, though -0.04 still gives "-0.0".
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string Place(TPointF point)
{
    return Number(point.x) + ',' + Number(point.y);
}

// 0x00BBGGRR as RRGGBB.
std::string Colour(TColor color)
{
    char text[8];
    // Red is the lowest byte and is written first: 0x00FF8000 gives "0080ff".
    std::snprintf(text, sizeof text, "%02x%02x%02x", color & 0xFFu, (color >> 8) & 0xFFu, (color >> 16) & 0xFFu);
    return text;
}

std::string PenText(const TPen &pen)
{
    std::string text = "pen " + Colour(pen.color) + ' ' + Number(pen.width);
    if (!pen.dashes.empty()) {
        text += " dash ";
        for (const double length : pen.dashes)
            text += Number(length) + ',';
        // Drops the last comma: dashes 4 and 2 end as "dash 4.0,2.0".
        text.pop_back();
    }
    return text;
}

std::string Points(const std::vector<TPointF> &points)
{
    std::string text;
    // The space after the last point stays, since callers append the pen directly.
    for (const TPointF &point : points)
        text += Place(point) + ' ';
    return text;
}

}  // namespace

void RecordingCanvas::Clear(TColor color)
{
    calls.push_back("clear " + Colour(color));
}

void RecordingCanvas::Line(TPointF from, TPointF to, const TPen &pen)
{
    calls.push_back("line " + Place(from) + ' ' + Place(to) + ' ' + PenText(pen));
}

void RecordingCanvas::Polyline(const std::vector<TPointF> &points, const TPen &pen)
{
    calls.push_back("polyline " + Points(points) + PenText(pen));
}

void RecordingCanvas::Polygon(const std::vector<TPointF> &points, const TPen &pen, std::optional<TColor> fill)
{
    // Without a fill the line simply ends after the pen.
    calls.push_back("polygon " + Points(points) + PenText(pen) + (fill ? " fill " + Colour(*fill) : std::string()));
}

void RecordingCanvas::Arc(TPointF centre, double radius, double startDegrees, double sweepDegrees, const TPen &pen)
{
    calls.push_back("arc " + Place(centre) + " r " + Number(radius) + " from " + Number(startDegrees) + " sweep " +
                    Number(sweepDegrees) + ' ' + PenText(pen));
}

void RecordingCanvas::Text(TPointF at, const std::string &text, TTextAnchor anchor, const TFont &font)
{
    // Any anchor other than Start or End is written as "middle".
    const char *anchorName = anchor == TTextAnchor::Start ? "start" : anchor == TTextAnchor::End ? "end" : "middle";
    calls.push_back("text " + Place(at) + ' ' + anchorName + " \"" + text + "\" font " + std::to_string(font.height) +
                    (font.style.bold ? " bold " : " ") + Colour(font.color));
}

}  // namespace vcl::headless
