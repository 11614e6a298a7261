#include "drawing/FieldValues.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "drawing/Sentences.h"
#include "numeric/NumberText.h"
#include "numeric/checked/CheckedArithmetic.h"

namespace keskor::drawing::detail {

using solver::Field;

namespace {

constexpr std::array<Field, 3> kSides = {Field::SideA, Field::SideB, Field::SideC};
constexpr std::array<Field, 3> kAngles = {Field::AngleA, Field::AngleB, Field::AngleC};

// Why the six texts cannot all be read as numbers; nothing when they can.
std::optional<NoTriangle> UnreadableField(const solver::TriangleState &state, const numeric::NumberFormat &format)
{
    std::array<Field, 6> fields{};
    std::copy(kSides.begin(), kSides.end(), fields.begin());
    std::copy(kAngles.begin(), kAngles.end(), fields.begin() + 3);
    if (std::all_of(fields.begin(), fields.end(), [&](Field field) { return state[field].empty(); }))
        return NoTriangle{std::string(kFieldsEmpty)};
    for (const Field field : fields) {
        if (state[field].empty())
            return NoTriangle{FieldIsEmpty(field)};
        try {
            numeric::TextToNumber(state[field], format);
        } catch (const numeric::EConvertError &) {
            return NoTriangle{FieldIsNotANumber(field)};
        }
    }
    return std::nullopt;
}

// The sides divided by the longest, at extended precision, so that squaring
// them can neither overflow nor underflow; nothing unless all are finite and
// above 0.
std::optional<std::array<double, 3>> ScaledSides(const solver::TriangleState &state,
                                                 const numeric::NumberFormat &format)
{
    std::array<numeric::Extended, 3> sides{};
    for (std::size_t i = 0; i < 3; ++i)
        sides[i] = numeric::TextToNumber(state[kSides[i]], format);
    const numeric::Extended longest = std::max({sides[0], sides[1], sides[2]});
    if (!std::isfinite(longest) || !(longest > 0))
        return std::nullopt;
    std::array<double, 3> scaled{};
    for (std::size_t i = 0; i < 3; ++i) {
        if (!std::isfinite(sides[i]) || !(sides[i] > 0))
            return std::nullopt;
        scaled[i] = static_cast<double>(sides[i] / longest);
    }
    return scaled;
}

}  // namespace

std::variant<FieldValues, NoTriangle> ReadFieldValues(const solver::TriangleState &state,
                                                      const numeric::NumberFormat &format)
{
    if (std::optional<NoTriangle> unreadable = UnreadableField(state, format))
        return *unreadable;

    // The finishing computation itself, on a copy: its triangle test, its
    // choice of base at a right angle, its area and height.
    solver::TriangleState finished = state;
    const solver::Outcome outcome = solver::CalculateArea(finished, format);
    switch (outcome.kind) {
    case solver::Outcome::Kind::Finished:
        break;
    case solver::Outcome::Kind::Notice:
        return NoTriangle{std::string(kSidesMakeNoTriangle)};
    case solver::Outcome::Kind::Focus:
    case solver::Outcome::Kind::Error:
        return NoTriangle{std::string(kValuesOutOfRange)};
    }

    FieldValues values;
    try {
        const std::optional<std::array<double, 3>> scaled = ScaledSides(state, format);
        if (!scaled)
            return NoTriangle{std::string(kSideNotAboveZero)};
        values.scaledSides = *scaled;
        for (std::size_t i = 0; i < 3; ++i) {
            // As the finishing computation tests for a right angle: the stored double.
            values.rightAngle[i] = numeric::StoreDouble(numeric::TextToNumber(state[kAngles[i]], format)) == 90;
        }
    } catch (const numeric::EMathError &) {
        return NoTriangle{std::string(kValuesOutOfRange)};
    }
    values.base = finished.base.value_or(solver::Base::A);
    for (std::size_t i = 0; i < 3; ++i) {
        values.sideTexts[i] = state[kSides[i]];
        values.angleTexts[i] = state[kAngles[i]];
    }
    values.heightText = finished[Field::Height];
    values.areaText = finished[Field::Area];
    return values;
}

}  // namespace keskor::drawing::detail
