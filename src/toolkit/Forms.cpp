/*
 * Keeps a form's own state (border, font, menu, buttons, tab order, modal result) and hands the
 * window work to the platform peer. Setters store the new value before telling the peer. Both ways
 * of showing a form go through ShowAs, and ShowModal wraps the same path in a modal loop that runs
 * until modalResult_ is set. Closing comes back through WindowClosing, which chooses between
 * ending the modal loop, ending the program and hiding the form.
 */
#include "toolkit/Forms.h"

#include "toolkit/Controls.h"
#include "toolkit/Menus.h"
#include "toolkit/StdCtrls.h"
#include "toolkit/backend/Access.h"
#include "toolkit/backend/Factory.h"

namespace vcl {

TForm::TForm(TComponent *owner) : TComponent(owner), peer_(backend::MakeFormPeer(*this))
{
    SetFont(font_);
}

// The components are destroyed here because peer_ and controls_ are already gone when the base
// class destructor runs.
TForm::~TForm()
{
    if (Application)
        Application->FormDestroyed(this);
    // The controls go first, while the form and its window still exist.
    DestroyComponents();
    peer_.reset();
}

void TForm::DoCreate()
{
    InvokeHandler(OnCreate, this);
    // Reached even when OnCreate throws, since InvokeHandler lets no exception out.
    peer_->Created();
}

TWindowHandle TForm::Handle() const
{
    return peer_->Handle();
}

std::string TForm::Caption() const
{
    return peer_->Caption();
}

void TForm::SetCaption(const std::string &caption)
{
    peer_->SetCaption(caption);
}

int TForm::Left() const
{
    return peer_->Corner().left;
}
int TForm::Top() const
{
    return peer_->Corner().top;
}
void TForm::SetLeft(int left)
{
    peer_->MoveLeftTo(left);
}
void TForm::SetTop(int top)
{
    peer_->MoveTopTo(top);
}

TRect TForm::BoundsRect() const
{
    const backend::PeerRect frame = peer_->ExpectedFrame();
    return {frame.left, frame.top, frame.width, frame.height};
}

std::optional<TRect> TForm::WorkArea() const
{
    const std::optional<backend::PeerRect> area = backend::ScreenWorkArea(*peer_);
    if (!area)
        return std::nullopt;
    return TRect{area->left, area->top, area->width, area->height};
}

int TForm::ClientWidth() const
{
    return peer_->ClientWidth();
}
int TForm::ClientHeight() const
{
    return peer_->ClientHeight();
}
void TForm::SetClientSize(int width, int height)
{
    peer_->SetClientSize(width, height);
}

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    // FrameChanged carries no style, so the new one has to be stored first.
    borderStyle_ = style;
    peer_->FrameChanged();
}

void TForm::SetBorderIcons(const TBorderIcons &icons)
{
    borderIcons_ = icons;
    peer_->FrameChanged();
}

void TForm::SetFont(const TFont &font)
{
    font_ = font;
    peer_->SetFont(font_);
    for (TControl *control : controls_) {
        if (!control->ownFont_)
            control->peer_->FormFontChanged();
    }
}

void TForm::SetMenu(TMainMenu *menu)
{
    menu_ = menu;
    peer_->SetMenu(menu ? &backend::PeerOf(*menu) : nullptr);
}

void TForm::SetDefaultButton(TButton *button)
{
    TButton *previous = defaultButton_;
    defaultButton_ = button;
    peer_->DefaultButtonChanged(previous, button);
}

TControl *TForm::ActiveControl() const
{
    for (TControl *control : controls_) {
        if (control->Focused())
            return control;
    }
    return nullptr;
}

TControl *TForm::AcceleratedControl(char letter) const
{
    // Controls without an accelerator report 0, so the letter passed must not be 0.
    for (TControl *control : controls_) {
        if (control->Accelerator() == letter && control->Visible() && control->Enabled())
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
    // The button pointers are cleared too, or they would point to a destroyed control.
    std::erase(controls_, control);
    if (defaultButton_ == control)
        defaultButton_ = nullptr;
    if (cancelButton_ == control)
        cancelButton_ = nullptr;
}

// With an owner at 100, 400 wide, and a window 301 wide, left is 100 + 99 / 2 = 149. A window 401
// wide over an owner at 20, 300 wide, gives 20 - 50 = -30, which becomes 0.
FormPlace CentredOver(int ownerLeft, int ownerTop, int ownerWidth, int ownerHeight, int width, int height)
{
    // Integer division truncates toward zero, also for a larger window.
    const int left = ownerLeft + (ownerWidth - width) / 2;
    const int top = ownerTop + (ownerHeight - height) / 2;
    return {left < 0 ? 0 : left, top < 0 ? 0 : top};
}

bool TForm::Visible() const
{
    return peer_->Visible();
}

void TForm::Show()
{
    ShowAs(true);
}

void TForm::ShowInactive()
{
    ShowAs(false);
}

void TForm::ShowAs(bool activate)
{
    backend::ShowRequest request;
    request.activate = activate;
    // Read before shownBefore_ is set, so only the first showing can be centred.
    request.first = !shownBefore_;
    shownBefore_ = true;
    TForm *mainForm = Application ? Application->MainForm() : nullptr;
    if (mainForm && mainForm != this)
        request.mainForm = &backend::PeerOf(*mainForm);
    if (request.first && position_ == TPosition::poOwnerFormCenter && request.mainForm) {
        const backend::PeerRect owner = request.mainForm->Frame();
        const backend::PeerRect own = peer_->ExpectedFrame();
        request.place = CentredOver(owner.left, owner.top, owner.width, owner.height, own.width, own.height);
    }
    peer_->Show(request);
}

void TForm::Hide()
{
    peer_->Hide();
}

int TForm::ShowModal()
{
    if (modal_)
        return mrNone;  // already showing modally
    peer_->EnterModal();
    // A result left from an earlier showing would end the new loop at once.
    modalResult_ = mrNone;
    // Set before Show, so that a close or a result arriving during it is already handled as modal.
    modal_ = true;
    Show();
    peer_->RunModalLoop([this] { return modalResult_ != mrNone; });
    modal_ = false;
    peer_->LeaveModal();
    return modalResult_;
}

void TForm::SetModalResult(int result)
{
    // Stored before the loop is told to quit, because the loop's condition reads it.
    modalResult_ = result;
    if (modal_ && result != mrNone)
        peer_->QuitModalLoop();
}

void TForm::Close()
{
    peer_->RequestClose();
}

void TForm::WindowClosing()
{
    // Tested before the main form check, so a modal form only ends its showing. A result already
    // chosen is kept; otherwise closing counts as mrCancel.
    if (Modal()) {
        SetModalResult(modalResult_ != mrNone ? modalResult_ : static_cast<int>(mrCancel));
        return;
    }
    if (Application && Application->MainForm() == this) {
        Application->Terminate();
        return;
    }
    Hide();
}

}  // namespace vcl
