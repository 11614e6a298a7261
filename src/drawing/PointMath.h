#pragma once
// Vector arithmetic on canvas points.

#include <cmath>

#include "drawing/Figure.h"

namespace keskor::drawing {

inline Point operator+(Point p, Point q)
{
    return {p.x + q.x, p.y + q.y};
}
inline Point operator-(Point p, Point q)
{
    return {p.x - q.x, p.y - q.y};
}
inline Point operator*(double k, Point p)
{
    return {k * p.x, k * p.y};
}
inline double Length(Point p)
{
    return std::hypot(p.x, p.y);
}
// `p` scaled to length 1; the zero vector stays zero.
inline Point Unit(Point p)
{
    const double length = Length(p);
    return length > 0 ? (1 / length) * p : Point{0, 0};
}
inline bool Finite(Point p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

}  // namespace keskor::drawing
