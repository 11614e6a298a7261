// The Calculate command: the solving rules run on the window's fields.

#include <stdexcept>

#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "Unit1.h"

using keskor::solver::Field;
using keskor::solver::Outcome;
using keskor::solver::TriangleState;

namespace {

// The user's number format: the decimal separator as the toolkit last read it
// from the locale settings.
keskor::numeric::NumberFormat UserNumberFormat()
{
    return {.decimalSeparator = vcl::Application->DecimalSeparator()};
}

}  // namespace

vcl::TEdit *TForm1::FieldEdit(Field field) const
{
    switch (field) {
    case Field::SideA: return txtSideA;
    case Field::SideB: return txtSideB;
    case Field::SideC: return txtSideC;
    case Field::AngleA: return txtAngleA;
    case Field::AngleB: return txtAngleB;
    case Field::AngleC: return txtAngleC;
    case Field::Area: return txtAnswer;
    case Field::Height: return txtHeight;
    }
    return txtSideA;
}

void TForm1::Solve(Outcome (*rule)(TriangleState &, const keskor::numeric::NumberFormat &))
{
    TriangleState state;
    for (std::size_t i = 0; i < keskor::solver::kFieldCount; ++i)
        state.text[i] = FieldEdit(static_cast<Field>(i))->Text();
    state.base = RadioGroup1->ItemIndex();
    state.rightTriangle = lblRightTriangle->Visible();

    const Outcome outcome = rule(state, UserNumberFormat());

    // What the rule wrote before it stopped stays written.
    for (std::size_t i = 0; i < keskor::solver::kFieldCount; ++i) {
        vcl::TEdit *edit = FieldEdit(static_cast<Field>(i));
        if (edit->Text() != state.text[i])
            edit->SetText(state.text[i]);
    }
    RadioGroup1->SetItemIndex(state.base);
    lblRightTriangle->SetVisible(state.rightTriangle);

    switch (outcome.kind) {
    case Outcome::Kind::Finished: break;
    case Outcome::Kind::Focus: FieldEdit(outcome.focus)->SetFocus(); break;
    case Outcome::Kind::Notice: ShowErrorNotice(outcome.message, outcome.dx); break;
    case Outcome::Kind::Error: throw std::runtime_error(outcome.message);
    }
}

void TForm1::cmdCalculateClick(vcl::TComponent * /*sender*/)
{
    switch (RadioGroup2->ItemIndex()) {
    case 0: CalculateSSS(); break;
    case 1: CalculateSSA(); break;
    case 2: CalculateAAS(); break;
    default: break;
    }
}

void TForm1::CalculateSSS() { Solve(keskor::solver::CalculateSSS); }
void TForm1::CalculateSSA() { Solve(keskor::solver::CalculateSSA); }
void TForm1::CalculateAAS() { Solve(keskor::solver::CalculateAAS); }
void TForm1::CalculateArea() { Solve(keskor::solver::CalculateArea); }
