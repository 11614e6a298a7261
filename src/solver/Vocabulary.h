#pragma once
// The calculator's own words, in one place for the window and the
// command-line tools: the solving modes with the fields each one reads and
// the solver it runs, the base choice, the fields' captions, the notices'
// texts and the rejections behind them.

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

// The solving modes; kModeTable below says what each one reads and runs.
enum class Mode {
    SSS,  // three sides
    SSA,  // two sides and the angle opposite the first
    SAA,  // one side, the angle opposite it and a second angle
    SAS,  // two sides and the angle between them (the command-line tool's own)
    ASA   // two angles and the side between them (the command-line tool's own)
};

struct TriangleState;
struct Outcome;

}  // namespace keskor::solver

namespace keskor::numeric {
struct NumberFormat;
}

namespace keskor::solver {

// A mode's solver: it runs the mode on the fields' texts (Triangle.h).
using Solver = Outcome (*)(TriangleState &state, const numeric::NumberFormat &format);

Outcome CalculateSSS(TriangleState &state, const numeric::NumberFormat &format);
Outcome CalculateSSA(TriangleState &state, const numeric::NumberFormat &format);
Outcome CalculateAAS(TriangleState &state, const numeric::NumberFormat &format);
Outcome CalculateSAS(TriangleState &state, const numeric::NumberFormat &format);
Outcome CalculateASA(TriangleState &state, const numeric::NumberFormat &format);

struct ModeRow {
    Mode mode;
    std::string_view name;
    // The three fields the mode reads, in the order it tests them for
    // emptiness (the order in which the command-line tool takes their values).
    std::array<Field, 3> inputs;
    Solver solver;
    bool offeredByWindow;
};

// Every mode, in the order of Mode. The window offers its modes in this
// order, and the command-line tool takes all of them.
inline constexpr ModeRow kModeTable[] = {
    {Mode::SSS, "SSS", {Field::SideA, Field::SideB, Field::SideC}, &CalculateSSS, true},
    {Mode::SSA, "SSA", {Field::SideA, Field::SideB, Field::AngleA}, &CalculateSSA, true},
    {Mode::SAA, "SAA", {Field::SideA, Field::AngleA, Field::AngleB}, &CalculateAAS, true},
    {Mode::SAS, "SAS", {Field::SideA, Field::SideB, Field::AngleC}, &CalculateSAS, false},
    {Mode::ASA, "ASA", {Field::AngleA, Field::SideC, Field::AngleB}, &CalculateASA, false},
};
static_assert(std::size(kModeTable) == static_cast<std::size_t>(Mode::ASA) + 1, "one row for every mode");
static_assert(
    [] {
        for (std::size_t i = 0; i < std::size(kModeTable); ++i) {
            if (static_cast<std::size_t>(kModeTable[i].mode) != i)
                return false;
        }
        return true;
    }(),
    "the rows stand in the order of Mode");

constexpr const ModeRow &ModeOf(Mode mode)
{
    return kModeTable[static_cast<std::size_t>(mode)];
}

constexpr std::array<Field, 3> InputFields(Mode mode)
{
    return ModeOf(mode).inputs;
}

constexpr std::string_view ModeName(Mode mode)
{
    return ModeOf(mode).name;
}

// The window's modes, in the order it lists them.
inline constexpr auto kWindowModes = [] {
    constexpr std::size_t kCount = [] {
        std::size_t count = 0;
        for (const ModeRow &row : kModeTable)
            count += row.offeredByWindow ? 1 : 0;
        return count;
    }();
    std::array<Mode, kCount> modes{};
    std::size_t at = 0;
    for (const ModeRow &row : kModeTable) {
        if (row.offeredByWindow)
            modes[at++] = row.mode;
    }
    return modes;
}();

// The side to which the height is measured, in the order the window lists them.
enum class Base {
    A,
    B,
    C
};
inline constexpr std::array<Base, 3> kBases = {Base::A, Base::B, Base::C};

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
