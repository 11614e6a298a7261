#pragma once
// The drawing of a triangle, free of any window: from the texts of the six
// side and angle fields and the base choice to points, labels, marks and the
// decision to stretch a shape too thin to see. The command-line tool's SVG,
// the drawing window and its exports all paint this one model, so they show
// the same geometry.

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "numeric/NumberFormat.h"
#include "solver/Triangle.h"

namespace keskor::drawing {

// Canvas coordinates: x to the right, y downwards, in the canvas's units.
struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point &) const = default;
};

struct Segment {
    Point from;
    Point to;
};

// A square mark on a right angle: a polyline of three points.
using SquareMark = std::array<Point, 3>;

// Where the triangle is drawn and how far its marks and labels stand off.
// The triangle fills the canvas less the margins, which leave room for the
// labels, in its own proportions (unless stretched).
struct Canvas {
    int width = 0;
    int height = 0;
    double marginX = 0;  // left and right of the triangle
    double marginY = 0;  // above and below it
    double labelOffset = 14;
    double rightMark = 12;     // side of the square on a right corner, at most
    double footMark = 7;       // side of the square at the height's foot
    double arcRadius = 20;     // of an angle's arc, at most
    double captionInset = 14;  // the caption's middle above the canvas's bottom edge
};

enum class Anchor {
    Start,  // the text begins at the label's point
    Middle,
    End
};

// What a label names; a painter gives each its own look.
enum class LabelRole {
    Side,
    Base,  // the side chosen as base
    Angle,
    Height,
    Caption  // "Base B, area 6", and whether the drawing is stretched
};

// A line of text whose vertical middle is at `at`.
struct Label {
    Point at;
    std::string text;
    Anchor anchor = Anchor::Middle;
    LabelRole role = LabelRole::Side;
};

// An angle's arc around its corner, from the direction of one neighbour to
// the other's, inside the triangle. Angles in degrees counter-clockwise as
// seen on the screen (0 pointing right); `from` and `to` are its ends.
struct Arc {
    Point centre;
    double radius = 0;
    double startDegrees = 0;
    double sweepDegrees = 0;  // below 180 in magnitude; positive counter-clockwise
    Point from;
    Point to;
};

struct Figure {
    std::array<Point, 3> vertices;  // the corners a, b, c (side A faces a, and so on)
    solver::Base base = solver::Base::A;
    Segment baseLine;                      // from the base's left end to its right end
    Segment height;                        // from the corner facing the base to the height's foot
    std::optional<Segment> baseExtension;  // from the nearer base end to a foot outside the base
    std::array<bool, 3> rightAngleAt{};    // angle a, b, c reads 90, as the finishing computation reads it
    std::vector<SquareMark> rightAngles;   // on each of those corners, in the order a, b, c
    std::optional<SquareMark> footMark;    // where the height meets the base line, away from the ends
    std::vector<Arc> arcs;                 // the angles without a square mark
    // In painting order: each side's label and its facing angle's, for A, B
    // and C; then the height's; then the caption.
    std::vector<Label> labels;
    bool stretched = false;  // not to scale: the short extent was stretched

    // The texts the labels show, for a text alternative.
    std::array<std::string, 3> sideTexts;
    std::array<std::string, 3> angleTexts;  // without the degree sign
    std::string heightText;
    std::string areaText;
};

// Why nothing is drawn, as a short sentence.
struct NoTriangle {
    std::string sentence;
};

using Drawing = std::variant<Figure, NoTriangle>;

// The triangle the fields describe, read as the finishing computation reads
// them: each of the six texts must be a number, the sides as stored must pass
// its triangle test, and a right angle chooses the base as it does; the area
// and height labels are what it would write. Sides are drawn relative to the
// longest, so any magnitude the calculator accepts can be drawn.
Drawing DrawTriangle(const solver::TriangleState &state, const numeric::NumberFormat &format, const Canvas &canvas);

// The same after a Calculate that ended with `outcome`: a rejection, an empty
// input or an error leaves fields that describe no solved triangle, whatever
// they still hold.
Drawing DrawAfterCalculate(const solver::Outcome &outcome, const solver::TriangleState &state,
                           const numeric::NumberFormat &format, const Canvas &canvas);

}  // namespace keskor::drawing
