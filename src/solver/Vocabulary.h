#pragma once
// The calculator's own words, in one place for the window and the
// command-line tools: the solving modes and the fields each one reads, the
// base choice, the fields' captions, the notices' texts and the rejections
// behind them.

#include <array>
#include <cstddef>
#include <string_view>

namespace keskor::solver {

enum class Field {
    SideA,
    SideB,
    SideC,
    AngleA,
    AngleB,
    AngleC,
    Area,
    Height
};
inline constexpr std::size_t kFieldCount = 8;

// The window offers the first three, in this order; the command-line tool
// adds the other two.
enum class Mode {
    SSS,
    SSA,
    SAA,
    SAS,
    ASA
};
inline constexpr std::array<Mode, 3> kWindowModes = {Mode::SSS, Mode::SSA, Mode::SAA};

// The side to which the height is measured, in the order the window lists them.
enum class Base {
    A,
    B,
    C
};
inline constexpr std::array<Base, 3> kBases = {Base::A, Base::B, Base::C};

// The three fields a mode reads, in the order it tests them for emptiness
// (the order in which the command-line tool takes their values).
constexpr std::array<Field, 3> InputFields(Mode mode)
{
    switch (mode) {
    case Mode::SSS:
        return {Field::SideA, Field::SideB, Field::SideC};
    case Mode::SSA:
        return {Field::SideA, Field::SideB, Field::AngleA};
    case Mode::SAA:
        return {Field::SideA, Field::AngleA, Field::AngleB};
    case Mode::SAS:
        return {Field::SideA, Field::SideB, Field::AngleC};
    case Mode::ASA:
        return {Field::AngleA, Field::SideC, Field::AngleB};
    }
    return {Field::SideA, Field::SideB, Field::SideC};
}

constexpr std::string_view ModeName(Mode mode)
{
    constexpr std::array<std::string_view, 5> kNames = {"SSS", "SSA", "SAA", "SAS", "ASA"};
    return kNames[static_cast<std::size_t>(mode)];
}

// "Side A" ... "Angle c", "Area", "Height:", without accelerator marks.
constexpr std::string_view FieldCaption(Field field)
{
    constexpr std::array<std::string_view, kFieldCount> kCaptions = {"Side A",  "Side B",  "Side C", "Angle a",
                                                                     "Angle b", "Angle c", "Area",   "Height:"};
    return kCaptions[static_cast<std::size_t>(field)];
}

inline constexpr std::string_view kBaseChoiceCaption = "Base";

// "Base A", "Base B", "Base C".
constexpr std::string_view BaseCaption(Base base)
{
    constexpr std::array<std::string_view, 3> kCaptions = {"Base A", "Base B", "Base C"};
    return kCaptions[static_cast<std::size_t>(base)];
}

inline constexpr std::string_view kRightTriangleNotice = "This is a right triangle.";

// Which test rejected a solver's input. Each comes with its notice text.
enum class Rejection {
    SidesNotATriangle,             // three sides: Heron's product of the given sides is not above 0
    SineAboveOne,                  // two sides and an angle: the sine of angle b is above 1
    ObtuseAngleFacingShorterSide,  // two sides and an angle: angle a above 90, side A not longer than side B
    AnglesTooBig,                  // the given angles leave no room for the third
    ValueNotPositive,              // a tool mode's given side or angle is not above 0
    FoundSideNotATriangle,         // two sides and the angle between: Heron's product with the side found
    ReadBackNotATriangle,          // the finishing computation: Heron's product of the sides as shown
};

// The notice's text; the sine rejection's is followed by the sine's display text.
constexpr std::string_view NoticeText(Rejection rejection)
{
    switch (rejection) {
    case Rejection::SineAboveOne:
        return "I cannot solve this triangle! --> Sin(b)=";
    case Rejection::AnglesTooBig:
        return "Those angles are too big!";
    case Rejection::SidesNotATriangle:
    case Rejection::ObtuseAngleFacingShorterSide:
    case Rejection::ValueNotPositive:
    case Rejection::FoundSideNotATriangle:
    case Rejection::ReadBackNotATriangle:
        break;
    }
    return "That is not a real triangle!";
}

}  // namespace keskor::solver
