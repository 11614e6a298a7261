#pragma once
// Static texts, labels, edit fields and push buttons.

#include <string>

#include "toolkit/Controls.h"

namespace vcl {

// Shared part of static texts and labels: a caption that never takes the
// focus; its accelerator moves the focus to the focus control.
class TCustomLabel : public TControl {
public:
    ~TCustomLabel() override;

    const std::string &Caption() const { return caption_; }
    void SetCaption(const std::string &caption);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

    // The caption is also the focus control's name for assistive technology.
    TControl *FocusControl() const { return focusControl_; }
    void SetFocusControl(TControl *control);

    // A label that can be clicked reads as a link.
    bool IsLink() const { return static_cast<bool>(OnClick); }
    // A label that names no control and that the program hides and shows
    // is a notice: it is announced when it appears.
    bool IsNotice() const;

    bool TakesFocus() const override { return false; }
    char Accelerator() const override { return CaptionAccelerator(caption_); }
    void Accelerate() override;

    TNotifyEvent OnClick;

protected:
    explicit TCustomLabel(TForm *owner);
    // Hands the alignment and word wrap to the peer.
    void UpdateFlags();
    bool wordWrap_ = false;

private:
    void NameFocusControl();

    std::string caption_;
    TAlignment alignment_ = TAlignment::taLeftJustify;
    TControl *focusControl_ = nullptr;
};

enum class TStaticBorderStyle {
    sbsNone,
    sbsSingle,
    sbsSunken
};

class TStaticText final : public TCustomLabel {
public:
    explicit TStaticText(TForm *owner);

    TStaticBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TStaticBorderStyle style);

private:
    TStaticBorderStyle borderStyle_ = TStaticBorderStyle::sbsNone;
};

class TLabel final : public TCustomLabel {
public:
    explicit TLabel(TForm *owner);

    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap);
};

class TEdit final : public TControl {
public:
    explicit TEdit(TForm *owner);

    std::string Text() const;
    void SetText(const std::string &text);

    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);

    // The most characters (UTF-16 units) the user can type or paste into
    // the field; what goes beyond is refused, as the system's edit control
    // refuses it at its own limit (0: that limit).
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);

private:
    int maxLength_ = 0;
};

// Modal results: a button with one ends its form's modal showing with it.
enum TModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2
};

class TButton : public TControl {
public:
    explicit TButton(TForm *owner);
    ~TButton() override;

    const std::string &Caption() const { return caption_; }
    void SetCaption(const std::string &caption);

    // The default button is clicked by Enter when no push button has the
    // focus; the cancel button by Esc. A form has at most one of each.
    bool Default() const;
    void SetDefault(bool isDefault);
    bool Cancel() const;
    void SetCancel(bool isCancel);

    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result) { modalResult_ = result; }

    // Presses the button: sets its form's modal result, then runs OnClick.
    void Click();

    char Accelerator() const override { return CaptionAccelerator(caption_); }
    void Accelerate() override { Click(); }

    TNotifyEvent OnClick;

private:
    void Clicked();

    std::string caption_;
    int modalResult_ = mrNone;
};

enum class TBitBtnKind {
    bkCustom,
    bkOK
};

// A push button with a small picture beside its caption.
class TBitBtn final : public TButton {
public:
    explicit TBitBtn(TForm *owner);

    TBitBtnKind Kind() const { return kind_; }
    // A kind other than custom sets the caption, picture and modal result.
    void SetKind(TBitBtnKind kind);

private:
    TBitBtnKind kind_ = TBitBtnKind::bkCustom;
};

}  // namespace vcl
