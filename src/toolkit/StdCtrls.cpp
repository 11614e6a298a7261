/*
 * Connects labels, edit fields and buttons to their backend peers. Captions, alignment and length
 * limits are kept here and passed on, whereas an edit field's text and read-only state are read
 * from its peer each time. The default and cancel roles belong to the form, so buttons ask it
 * instead of keeping flags of their own.
 */
#include "toolkit/StdCtrls.h"

#include <algorithm>

#include "toolkit/Forms.h"
#include "toolkit/backend/Access.h"
#include "toolkit/backend/Factory.h"

namespace vcl {

namespace {

// The unchecked cast relies on the TCustomLabel constructor, which creates the control with a
// label peer.
backend::LabelPeer &LabelPeerOf(backend::ControlPeer &peer)
{
    return static_cast<backend::LabelPeer &>(peer);
}

}  // namespace

// ---- static texts and labels ----

TCustomLabel::TCustomLabel(TForm *owner) : TControl(owner, backend::MakeLabelPeer(*owner, *this)) {}

TCustomLabel::~TCustomLabel() = default;

void TCustomLabel::SetCaption(const std::string &caption)
{
    caption_ = caption;
    LabelPeerOf(Peer()).SetCaption(caption);
    // The focus control's accessible name comes from this caption, so it has to be renewed with
    // it.
    NameFocusControl();
}

void TCustomLabel::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    UpdateFlags();
}

void TCustomLabel::UpdateFlags()
{
    // Alignment and word wrap travel in one call, so changing either sends both.
    LabelPeerOf(Peer()).SetTextFlags(alignment_, wordWrap_);
}

void TCustomLabel::SetFocusControl(TControl *control)
{
    // The control being left loses the name this label gave it. Passing null does just that, since
    // NameFocusControl then has nothing to name.
    if (focusControl_ && focusControl_ != control)
        backend::PeerOf(*focusControl_).SetAccessibleName({});
    focusControl_ = control;
    NameFocusControl();
}

void TCustomLabel::NameFocusControl()
{
    if (focusControl_)
        backend::PeerOf(*focusControl_).SetAccessibleName(CaptionText(caption_));
}

bool TCustomLabel::IsNotice() const
{
    return !focusControl_ && LabelPeerOf(Peer()).HiddenByProgram();
}

void TCustomLabel::Accelerate()
{
    if (focusControl_)
        focusControl_->SetFocus();
}

TStaticText::TStaticText(TForm *owner) : TCustomLabel(owner) {}

void TStaticText::SetBorderStyle(TStaticBorderStyle style)
{
    borderStyle_ = style;
    LabelPeerOf(Peer()).SetBorderStyle(style);
}

TLabel::TLabel(TForm *owner) : TCustomLabel(owner) {}

void TLabel::SetWordWrap(bool wrap)
{
    wordWrap_ = wrap;
    UpdateFlags();
}

// ---- edit fields ----

namespace {

backend::EditPeer &EditPeerOf(backend::ControlPeer &peer)
{
    return static_cast<backend::EditPeer &>(peer);
}

}  // namespace

TEdit::TEdit(TForm *owner) : TControl(owner, backend::MakeEditPeer(*owner, *this)) {}

std::string TEdit::Text() const
{
    return EditPeerOf(Peer()).Text();
}

void TEdit::SetText(const std::string &text)
{
    EditPeerOf(Peer()).SetText(text);
}

bool TEdit::ReadOnly() const
{
    return EditPeerOf(Peer()).ReadOnly();
}

void TEdit::SetReadOnly(bool readOnly)
{
    EditPeerOf(Peer()).SetReadOnly(readOnly);
}

void TEdit::SetMaxLength(int length)
{
    // Negative lengths become 0, which stands for the system's own limit: -5 is stored and sent as
    // 0.
    maxLength_ = std::max(length, 0);
    EditPeerOf(Peer()).SetMaxLength(maxLength_);
}

// ---- push buttons ----

namespace {

backend::ButtonPeer &ButtonPeerOf(backend::ControlPeer &peer)
{
    return static_cast<backend::ButtonPeer &>(peer);
}

}  // namespace

TButton::TButton(TForm *owner) : TControl(owner, backend::MakeButtonPeer(*owner, *this)) {}

TButton::~TButton()
{
    // The form refers to its default and cancel buttons by pointer, so a dying button gives up
    // whichever roles it holds.
    if (Form()->DefaultButton() == this)
        Form()->SetDefaultButton(nullptr);
    if (Form()->CancelButton() == this)
        Form()->SetCancelButton(nullptr);
}

void TButton::SetCaption(const std::string &caption)
{
    caption_ = caption;
    ButtonPeerOf(Peer()).SetCaption(caption);
}

bool TButton::Default() const
{
    return Form()->DefaultButton() == this;
}

void TButton::SetDefault(bool isDefault)
{
    // Clearing acts only if this button holds the role; SetDefault(false) on another button leaves
    // the form's default alone.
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

void TButton::Click()
{
    // A disabled button cannot be pressed.
    if (Enabled())
        Clicked();
}

void TButton::Clicked()
{
    // The form's result is set before OnClick runs, so the handler finds it in place. With mrNone
    // the form's result is left untouched.
    if (modalResult_ != mrNone)
        Form()->SetModalResult(modalResult_);
    InvokeHandler(OnClick, this);
}

TBitBtn::TBitBtn(TForm *owner) : TButton(owner) {}

void TBitBtn::SetKind(TBitBtnKind kind)
{
    kind_ = kind;
    // Choosing bkCustom only records the kind; caption, modal result and default role stay as they
    // were.
    if (kind != TBitBtnKind::bkOK)
        return;
    SetCaption("OK");
    SetModalResult(mrOk);
    SetDefault(true);
    ButtonPeerOf(Peer()).ShowOkGlyph();
}

}  // namespace vcl
