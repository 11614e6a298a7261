#pragma once
// A canvas that paints nothing and writes down each call as a line of text,
// coordinates with one decimal and colours as six hex digits RRGGBB:
//   clear ffffff
//   line 1.0,2.0 3.0,4.0 pen 0066cc 4.0 [dash 6.0,4.0]
//   polyline 1.0,2.0 3.0,4.0 5.0,6.0 pen 000000 1.0
//   polygon 1.0,2.0 3.0,4.0 5.0,6.0 pen 000000 2.0 fill eef3fb
//   arc 1.0,2.0 r 20.0 from 0.0 sweep 90.0 pen 000000 1.0
//   text 1.0,2.0 middle "A 3" font 13 bold cc0000

#include <string>
#include <vector>

#include "toolkit/Canvas.h"

namespace vcl::headless {

class RecordingCanvas final : public TCanvas {
public:
    RecordingCanvas(int width, int height) : width_(width), height_(height) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Clear(TColor color) override;
    void Line(TPointF from, TPointF to, const TPen &pen) override;
    void Polyline(const std::vector<TPointF> &points, const TPen &pen) override;
    void Polygon(const std::vector<TPointF> &points, const TPen &pen, std::optional<TColor> fill) override;
    void Arc(TPointF centre, double radius, double startDegrees, double sweepDegrees, const TPen &pen) override;
    void Text(TPointF at, const std::string &text, TTextAnchor anchor, const TFont &font) override;

    std::vector<std::string> calls;

private:
    int width_;
    int height_;
};

}  // namespace vcl::headless
