#include "StdCtrls.h"

#include "Forms.h"

namespace vcl {

// ---- static texts and labels ----

void TCustomLabel::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    UpdateFlags();
}

void TCustomLabel::Accelerate()
{
    if (focusControl_)
        focusControl_->SetFocus();
}

TStaticText::TStaticText(TForm *owner) : TCustomLabel(owner) {}

TLabel::TLabel(TForm *owner) : TCustomLabel(owner) {}

void TLabel::SetWordWrap(bool wrap)
{
    wordWrap_ = wrap;
    UpdateFlags();
}

// ---- push buttons ----

TButton::~TButton()
{
    if (Form()->DefaultButton() == this)
        Form()->SetDefaultButton(nullptr);
    if (Form()->CancelButton() == this)
        Form()->SetCancelButton(nullptr);
}

bool TButton::Default() const
{
    return Form()->DefaultButton() == this;
}

void TButton::SetDefault(bool isDefault)
{
    if (isDefault)
        Form()->SetDefaultButton(this);
    else if (Default())
        Form()->SetDefaultButton(nullptr);
}

bool TButton::Cancel() const
{
    return Form()->CancelButton() == this;
}

void TButton::SetCancel(bool isCancel)
{
    if (isCancel)
        Form()->SetCancelButton(this);
    else if (Cancel())
        Form()->SetCancelButton(nullptr);
}

void TButton::Clicked()
{
    if (modalResult_ != mrNone)
        Form()->SetModalResult(modalResult_);
    InvokeHandler(OnClick, this);
}

TBitBtn::TBitBtn(TForm *owner) : TButton(owner) {}

}  // namespace vcl
