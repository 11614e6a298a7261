#pragma once
// The six side and angle fields read for drawing, the way the finishing
// computation reads them, or the reason they describe no triangle.

#include <array>
#include <string>
#include <variant>

#include "drawing/Figure.h"

namespace keskor::drawing::detail {

struct FieldValues {
    std::array<double, 3> scaledSides{};  // A, B, C over the longest of them
    std::array<bool, 3> rightAngle{};     // angle a, b, c reads 90
    solver::Base base = solver::Base::A;  // the base the finishing computation measures to
    std::array<std::string, 3> sideTexts;
    std::array<std::string, 3> angleTexts;
    std::string heightText;  // what the finishing computation writes
    std::string areaText;
};

std::variant<FieldValues, NoTriangle> ReadFieldValues(const solver::TriangleState &state,
                                                      const numeric::NumberFormat &format);

}  // namespace keskor::drawing::detail
