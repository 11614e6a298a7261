#include "Forms.h"

#include "Controls.h"
#include "StdCtrls.h"

namespace vcl {

TControl *TForm::ActiveControl() const
{
    for (TControl *control : controls_) {
        if (control->Focused())
            return control;
    }
    return nullptr;
}

int TForm::RegisterControl(TControl *control)
{
    controls_.push_back(control);
    return static_cast<int>(controls_.size()) - 1;
}

void TForm::UnregisterControl(TControl *control)
{
    std::erase(controls_, control);
    if (defaultButton_ == control)
        defaultButton_ = nullptr;
    if (cancelButton_ == control)
        cancelButton_ = nullptr;
}

FormPlace CentredOver(int ownerLeft, int ownerTop, int ownerWidth, int ownerHeight, int width, int height)
{
    // Integer division truncates toward zero, also for a larger window.
    const int left = ownerLeft + (ownerWidth - width) / 2;
    const int top = ownerTop + (ownerHeight - height) / 2;
    return {left < 0 ? 0 : left, top < 0 ? 0 : top};
}

void TForm::WindowClosing()
{
    if (Modal()) {
        SetModalResult(modalResult_ != mrNone ? modalResult_ : static_cast<int>(mrCancel));
        return;
    }
    if (Application && Application->MainForm() == this)
        Application->Terminate();
}

}  // namespace vcl
