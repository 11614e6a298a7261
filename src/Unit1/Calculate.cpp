// The Calculate command: the solving rules run on the window's fields.

#include <array>
#include <cstddef>
#include <stdexcept>

#include "Unit1/Unit1.h"
#include "toolkit/ExtCtrls.h"
#include "toolkit/StdCtrls.h"

using keskor::solver::Base;
using keskor::solver::Field;
using keskor::solver::Mode;
using keskor::solver::Outcome;
using keskor::solver::Rejection;
using keskor::solver::TriangleState;

namespace {

// The user's number format: the decimal separator as the toolkit last read it
// from the locale settings.
keskor::numeric::NumberFormat UserNumberFormat()
{
    return {.decimalSeparator = vcl::Application->DecimalSeparator()};
}

// The item of a radio group as one of `items`, listed in the group's order;
// none when no item is selected.
template <typename T, std::size_t N>
std::optional<T> ItemAt(const std::array<T, N> &items, int index)
{
    if (index < 0 || index >= static_cast<int>(N))
        return std::nullopt;
    return items[static_cast<std::size_t>(index)];
}

// Where each rejection's notice stands: this many pixels right of the
// window's left edge (and always 80 below its top).
int NoticeDx(Rejection rejection)
{
    switch (rejection) {
    case Rejection::SidesNotATriangle:
    case Rejection::AnglesTooBig:
        return 110;
    case Rejection::SineAboveOne:
    case Rejection::ObtuseAngleFacingShorterSide:
    case Rejection::ValueNotPositive:
    case Rejection::FoundSideNotATriangle:
    case Rejection::ReadBackNotATriangle:
        return 80;
    }
    return 80;
}

}  // namespace

vcl::TEdit *TForm1::FieldEdit(Field field) const
{
    switch (field) {
    case Field::SideA:
        return txtSideA;
    case Field::SideB:
        return txtSideB;
    case Field::SideC:
        return txtSideC;
    case Field::AngleA:
        return txtAngleA;
    case Field::AngleB:
        return txtAngleB;
    case Field::AngleC:
        return txtAngleC;
    case Field::Area:
        return txtAnswer;
    case Field::Height:
        return txtHeight;
    }
    return txtSideA;
}

std::optional<Mode> TForm1::SolvingMode() const
{
    return ItemAt(keskor::solver::kWindowModes, RadioGroup2->ItemIndex());
}

TriangleState TForm1::FieldsState() const
{
    TriangleState state;
    for (std::size_t i = 0; i < keskor::solver::kFieldCount; ++i)
        state.text[i] = FieldEdit(static_cast<Field>(i))->Text();
    state.base = ItemAt(keskor::solver::kBases, RadioGroup1->ItemIndex());
    state.rightTriangle = lblRightTriangle->Visible();
    return state;
}

void TForm1::DrawFields()
{
    ShowDrawing([state = FieldsState(), format = UserNumberFormat()](const keskor::drawing::Canvas &canvas) {
        return keskor::drawing::DrawTriangle(state, format, canvas);
    });
}

void TForm1::Solve(const std::function<Outcome(TriangleState &, const keskor::numeric::NumberFormat &)> &rule)
{
    TriangleState state = FieldsState();
    const keskor::numeric::NumberFormat format = UserNumberFormat();
    const Outcome outcome = rule(state, format);

    // What the rule wrote before it stopped stays written.
    for (std::size_t i = 0; i < keskor::solver::kFieldCount; ++i) {
        vcl::TEdit *edit = FieldEdit(static_cast<Field>(i));
        if (edit->Text() != state.text[i])
            edit->SetText(state.text[i]);
    }
    RadioGroup1->SetItemIndex(state.base ? static_cast<int>(*state.base) : -1);  // kBases lists them in enum order
    lblRightTriangle->SetVisible(state.rightTriangle);
    // Before any notice: the drawing is already the calculation's.
    ShowDrawing([outcome, state, format](const keskor::drawing::Canvas &canvas) {
        return keskor::drawing::DrawAfterCalculate(outcome, state, format, canvas);
    });

    switch (outcome.kind) {
    case Outcome::Kind::Finished:
        break;
    case Outcome::Kind::Focus:
        FieldEdit(outcome.focus)->SetFocus();
        break;
    case Outcome::Kind::Notice:
        ShowErrorNotice(outcome.message, NoticeDx(outcome.rejection));
        break;
    case Outcome::Kind::Error:
        throw std::runtime_error(outcome.message);
    }
}

void TForm1::cmdCalculateClick(vcl::TComponent * /*sender*/)
{
    if (const std::optional<Mode> mode = SolvingMode())
        Solve([mode](TriangleState &state, const keskor::numeric::NumberFormat &format) {
            return keskor::solver::Calculate(*mode, state, format);
        });
}

void TForm1::CalculateSSS()
{
    Solve(keskor::solver::CalculateSSS);
}
void TForm1::CalculateSSA()
{
    Solve(keskor::solver::CalculateSSA);
}
void TForm1::CalculateAAS()
{
    Solve(keskor::solver::CalculateAAS);
}
void TForm1::CalculateArea()
{
    Solve(keskor::solver::CalculateArea);
}
