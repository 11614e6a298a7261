#pragma once
// What a paint box paints on: lines, polygons, arcs and text in the box's
// own pixels (x to the right, y downwards), named in no window system's terms.

#include <optional>
#include <string>
#include <vector>

#include "toolkit/Graphics.h"

namespace vcl {

struct TPointF {
    double x = 0;
    double y = 0;
};

// How a line is stroked: its colour, its width in pixels and, for a dashed
// line, the lengths of its dashes and gaps in pixels (empty: solid).
struct TPen {
    TColor color = 0;
    double width = 1;
    std::vector<double> dashes;
};

// Which point of a line of text the given point is: its start, its middle
// or its end, always at the text's vertical middle.
enum class TTextAnchor {
    Start,
    Middle,
    End
};

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;

class TCanvas {
public:
    virtual ~TCanvas() = default;
    TCanvas() = default;
    TCanvas(const TCanvas &) = delete;
    TCanvas &operator=(const TCanvas &) = delete;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Fills the whole canvas with one colour.
    virtual void Clear(TColor color) = 0;
    virtual void Line(TPointF from, TPointF to, const TPen &pen) = 0;
    virtual void Polyline(const std::vector<TPointF> &points, const TPen &pen) = 0;
    // A closed shape, its outline stroked with the pen, filled when a fill is given.
    virtual void Polygon(const std::vector<TPointF> &points, const TPen &pen, std::optional<TColor> fill) = 0;
    // A circle's arc: angles in degrees counter-clockwise as seen (0 pointing right).
    virtual void Arc(TPointF centre, double radius, double startDegrees, double sweepDegrees, const TPen &pen) = 0;
    // One line of text in the font's colour; `font.height` is in pixels.
    virtual void Text(TPointF at, const std::string &text, TTextAnchor anchor, const TFont &font) = 0;
};

}  // namespace vcl
