// The Windows side of static texts, labels, edit fields and push buttons:
// STATIC, EDIT and BUTTON windows.

#include <algorithm>

#include "Forms.h"
#include "Peers.h"
#include "StdCtrls.h"
#include "Win32Text.h"

namespace vcl {

namespace {

DWORD AlignmentStyle(TAlignment alignment, bool wordWrap)
{
    switch (alignment) {
    case TAlignment::taRightJustify:
        return SS_RIGHT;
    case TAlignment::taCenter:
        return SS_CENTER;
    case TAlignment::taLeftJustify:
        break;
    }
    return wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP;
}

constexpr DWORD kAlignmentMask = SS_TYPEMASK;

std::unique_ptr<ControlPeer> StaticPeer(TForm *owner)
{
    // SS_NOTIFY: a label that is a link hears its clicks.
    const UINT id = win32::NewCommandId();
    return std::make_unique<ControlPeer>(win32::CreateControlWindow(owner, L"STATIC", SS_LEFT | SS_NOTIFY, 0, id),
                                         &owner->Peer(), id);
}

}  // namespace

// ---- static texts and labels ----

TCustomLabel::TCustomLabel(TForm *owner) : TControl(owner, StaticPeer(owner))
{
    owner->Peer().commands[Peer().id] = [this] { InvokeHandler(OnClick, this); };
}

TCustomLabel::~TCustomLabel() = default;

void TCustomLabel::SetCaption(const std::string &caption)
{
    caption_ = caption;
    win32::SetWindowText(Peer().window, caption);
}

void TCustomLabel::SetFocusControl(TControl *control)
{
    // The system names an edit field after the static text before it.
    focusControl_ = control;
}

void TCustomLabel::NameFocusControl() {}

bool TCustomLabel::IsNotice() const
{
    return !focusControl_ && !Visible();
}

void TCustomLabel::UpdateFlags()
{
    HWND window = Peer().window;
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    SetWindowLongPtrW(window, GWL_STYLE,
                      (style & ~static_cast<LONG_PTR>(kAlignmentMask)) |
                          static_cast<LONG_PTR>(AlignmentStyle(alignment_, wordWrap_)));
    InvalidateRect(window, nullptr, TRUE);
}

void TStaticText::SetBorderStyle(TStaticBorderStyle style)
{
    borderStyle_ = style;
    HWND window = Peer().window;
    // The sunken edge is a frame style, set apart from the text's.
    LONG_PTR bits = GetWindowLongPtrW(window, GWL_STYLE) & ~static_cast<LONG_PTR>(WS_BORDER);
    LONG_PTR exBits = GetWindowLongPtrW(window, GWL_EXSTYLE) & ~static_cast<LONG_PTR>(WS_EX_STATICEDGE);
    if (style == TStaticBorderStyle::sbsSunken)
        exBits |= WS_EX_STATICEDGE;
    else if (style == TStaticBorderStyle::sbsSingle)
        bits |= WS_BORDER;
    SetWindowLongPtrW(window, GWL_STYLE, bits);
    SetWindowLongPtrW(window, GWL_EXSTYLE, exBits);
    SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    InvalidateRect(window, nullptr, TRUE);
}

// ---- edit fields ----

TEdit::TEdit(TForm *owner)
    : TControl(owner, std::make_unique<ControlPeer>(win32::CreateControlWindow(
                          owner, L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT, WS_EX_CLIENTEDGE)))
{}

std::string TEdit::Text() const
{
    return win32::WindowText(Peer().window);
}

void TEdit::SetText(const std::string &text)
{
    win32::SetWindowText(Peer().window, text);
}

bool TEdit::ReadOnly() const
{
    return (GetWindowLongPtrW(Peer().window, GWL_STYLE) & ES_READONLY) != 0;
}

void TEdit::SetReadOnly(bool readOnly)
{
    SendMessageW(Peer().window, EM_SETREADONLY, readOnly, 0);
}

void TEdit::SetMaxLength(int length)
{
    maxLength_ = std::max(length, 0);
    // 0 gives the control the largest limit it knows.
    SendMessageW(Peer().window, EM_SETLIMITTEXT, static_cast<WPARAM>(maxLength_), 0);
}

// ---- push buttons ----

namespace {

std::unique_ptr<ControlPeer> ButtonPeer(TForm *owner, DWORD kind)
{
    const UINT id = win32::NewCommandId();
    return std::make_unique<ControlPeer>(win32::CreateControlWindow(owner, L"BUTTON", WS_TABSTOP | kind, 0, id),
                                         &owner->Peer(), id);
}

}  // namespace

TButton::TButton(TForm *owner) : TControl(owner, ButtonPeer(owner, BS_PUSHBUTTON))
{
    owner->Peer().commands[Peer().id] = [this] { Clicked(); };
}

void TButton::SetCaption(const std::string &caption)
{
    caption_ = caption;
    win32::SetWindowText(Peer().window, caption);
    InvalidateRect(Peer().window, nullptr, TRUE);
}

void TButton::Click()
{
    if (IsWindowEnabled(Peer().window))
        Clicked();
}

void TBitBtn::SetKind(TBitBtnKind kind)
{
    kind_ = kind;
    if (kind != TBitBtnKind::bkOK)
        return;
    SetCaption("OK");
    SetModalResult(mrOk);
    SetDefault(true);
    // The form's window draws the button with its picture (WM_DRAWITEM).
    HWND window = Peer().window;
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE) & ~static_cast<LONG_PTR>(BS_TYPEMASK);
    SetWindowLongPtrW(window, GWL_STYLE, style | BS_OWNERDRAW);
    InvalidateRect(window, nullptr, TRUE);
}

}  // namespace vcl

namespace vcl::win32 {

// The OK button with its picture: a green tick left of the caption.
void DrawBitButton(const DRAWITEMSTRUCT &item)
{
    HDC dc = item.hDC;
    RECT rect = item.rcItem;
    const bool pushed = (item.itemState & ODS_SELECTED) != 0;
    const bool focused = (item.itemState & ODS_FOCUS) != 0;
    // The default button (here, always this one) wears a dark outer frame.
    FrameRect(dc, &rect, GetSysColorBrush(COLOR_WINDOWFRAME));
    InflateRect(&rect, -1, -1);
    DrawFrameControl(dc, &rect, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));

    const std::wstring caption = Widen(WindowText(item.hwndItem));
    const HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0)));
    RECT measure{0, 0, 0, 0};
    DrawTextW(dc, caption.c_str(), -1, &measure, DT_CALCRECT | DT_SINGLELINE);
    const int glyph = 11;
    const int gap = 4;
    const int width = glyph + gap + (measure.right - measure.left);
    const int shift = pushed ? 1 : 0;
    const int left = rect.left + ((rect.right - rect.left) - width) / 2 + shift;
    const int middle = (rect.top + rect.bottom) / 2 + shift;

    HPEN pen = CreatePen(PS_SOLID, 2, RGB(0, 128, 0));
    const HGDIOBJ oldPen = SelectObject(dc, pen);
    const POINT tick[] = {{left, middle}, {left + 4, middle + 4}, {left + glyph, middle - 4}};
    Polyline(dc, tick, 3);
    SelectObject(dc, oldPen);
    DeleteObject(pen);

    RECT text{left + glyph + gap, rect.top + shift, rect.right, rect.bottom + shift};
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(IsWindowEnabled(item.hwndItem) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    DrawTextW(dc, caption.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    SelectObject(dc, oldFont);
    if (focused) {
        RECT ring = rect;
        InflateRect(&ring, -3, -3);
        DrawFocusRect(dc, &ring);
    }
}

}  // namespace vcl::win32
