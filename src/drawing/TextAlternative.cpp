/*
 * Turns a drawing into one sentence for reading aloud. A drawing without a triangle passes its
 * stored sentence on unchanged; a figure has its ready-made texts joined in a fixed order, so no
 * number is formatted here.
 */
#include "drawing/TextAlternative.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace keskor::drawing {

namespace {

// Index i means the same side in these names and in the figure's arrays; a base of 1 reads as
// "base B".
constexpr std::array<std::string_view, 3> kSideNames = {"A", "B", "C"};
constexpr std::array<std::string_view, 3> kAngleNames = {"a", "b", "c"};

std::string Describe(const Figure &figure)
{
    std::string text = "Triangle with";
    for (std::size_t i = 0; i < 3; ++i) {
        text += i == 0 ? " side " : ", side ";
        text += kSideNames[i];
        text += ' ';
        text += figure.sideTexts[i];
    }
    for (std::size_t i = 0; i < 3; ++i) {
        text += i == 0 ? "; angle " : ", angle ";
        text += kAngleNames[i];
        text += ' ';
        text += figure.angleTexts[i];
        text += " degrees";
    }
    // The clause appears only for a flagged angle, so other triangles go straight on to the base.
    for (std::size_t i = 0; i < 3; ++i) {
        if (figure.rightAngleAt[i]) {
            text += "; right angle at ";
            text += kAngleNames[i];
        }
    }
    const std::size_t base = static_cast<std::size_t>(figure.base);
    text += "; base ";
    text += kSideNames[base];
    text += ", height ";
    text += figure.heightText;
    text += ", area ";
    text += figure.areaText;
    if (figure.baseExtension)
        text += "; the height falls outside the base";
    if (figure.stretched)
        text += "; drawn stretched, not to scale";
    text += '.';
    return text;
}

}  // namespace

std::string TextAlternative(const Drawing &drawing)
{
    if (const NoTriangle *none = std::get_if<NoTriangle>(&drawing))
        return none->sentence;
    // std::get throws std::bad_variant_access if the drawing holds anything but a Figure.
    return Describe(std::get<Figure>(drawing));
}

}  // namespace keskor::drawing
