/*
 * Builds field states and outcomes for tests, compares them exactly and turns them into text for
 * failure messages. A test makes its input with MakeState, lets the solver change it, then checks
 * the result with SameState and SameOutcome and prints both sides with the Describe overloads.
 * Nothing here keeps state between calls. The printing code depends on the numeric order of Field,
 * so a change to that enum has to be carried into the name table.
 */
#pragma once
// Building and printing field states for the solver tests.

#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "solver/Triangle.h"

namespace keskor::solver::testing_support {

inline constexpr Field kAllFields[] = {Field::SideA,  Field::SideB,  Field::SideC, Field::AngleA,
                                       Field::AngleB, Field::AngleC, Field::Area,  Field::Height};

// The enum value is the index, with no range check: the names must stay in enum order, and a value
// past the last one would read outside the table.
inline const char *FieldName(Field f)
{
    static const char *const names[] = {"SideA", "SideB", "SideC", "AngleA", "AngleB", "AngleC", "Area", "Height"};
    return names[static_cast<std::size_t>(f)];
}

// Six side/angle texts, then area and height.
inline TriangleState MakeState(std::initializer_list<std::pair<Field, std::string>> texts,
                               std::optional<Base> base = Base::A, bool rightTriangle = false)
{
    TriangleState state;
    // A field named twice keeps the later text, and one not named keeps what a new TriangleState
    // holds.
    for (const auto &[field, text] : texts)
        state[field] = text;
    state.base = base;
    state.rightTriangle = rightTriangle;
    return state;
}

inline std::string Describe(const TriangleState &s)
{
    std::string out;
    for (const Field f : kAllFields)
        out += std::string(FieldName(f)) + "='" + s[f] + "' ";
    out += "base=" + (s.base ? std::string(BaseCaption(*s.base)) : std::string("none")) +
           " notice=" + (s.rightTriangle ? "shown" : "hidden");
    return out;
}

// Texts are compared character by character with no tolerance, so "5" and "5.0" count as
// different.
inline bool SameState(const TriangleState &a, const TriangleState &b)
{
    return a.text == b.text && a.base == b.base && a.rightTriangle == b.rightTriangle;
}

inline std::string Describe(const Outcome &o)
{
    switch (o.kind) {
    case Outcome::Kind::Finished:
        return "Finished";
    case Outcome::Kind::Focus:
        return std::string("Focus(") + FieldName(o.focus) + ")";
    case Outcome::Kind::Notice:
        return "Notice('" + o.message + "', rejection " + std::to_string(static_cast<int>(o.rejection)) + ")";
    case Outcome::Kind::Error:
        return "Error('" + o.message + "')";
    }
    return "?";
}

// Beyond the kind, just the members that matter for that kind are compared. A focus left over in a
// notice, or a rejection in an error, makes no difference.
inline bool SameOutcome(const Outcome &a, const Outcome &b)
{
    if (a.kind != b.kind)
        return false;
    switch (a.kind) {
    case Outcome::Kind::Finished:
        return true;
    case Outcome::Kind::Focus:
        return a.focus == b.focus;
    case Outcome::Kind::Notice:
        return a.message == b.message && a.rejection == b.rejection;
    case Outcome::Kind::Error:
        return a.message == b.message;
    }
    return false;
}

inline Outcome FinishedOutcome()
{
    return Outcome{};
}
inline Outcome FocusOutcome(Field f)
{
    return Outcome{Outcome::Kind::Focus, f, {}};
}
// SideA merely fills the focus slot, which SameOutcome ignores for notices.
inline Outcome NoticeOutcome(std::string m, Rejection r)
{
    return Outcome{Outcome::Kind::Notice, Field::SideA, std::move(m), r};
}
inline Outcome ErrorOutcome(std::string m)
{
    return Outcome{Outcome::Kind::Error, Field::SideA, std::move(m)};
}

}  // namespace keskor::solver::testing_support
