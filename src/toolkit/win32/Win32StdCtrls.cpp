// The Windows side of static texts, labels, edit fields and push buttons:
// STATIC, EDIT and BUTTON windows.

#include <algorithm>
#include <utility>

#include "toolkit/Forms.h"
#include "toolkit/StdCtrls.h"
#include "toolkit/backend/Factory.h"
#include "toolkit/win32/Peers.h"
#include "toolkit/win32/Win32Text.h"

namespace vcl {

namespace win32 {

namespace {

// Word wrap matters only for left-justified text, since SS_RIGHT and SS_CENTER wrap by themselves.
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

// The SS_ kinds under this mask are numbers, not separate flags, so the old one must be cleared
// before another is put in: SS_CENTER (1) or-ed with SS_RIGHT (2) would give 3, which is SS_ICON.
constexpr DWORD kAlignmentMask = SS_TYPEMASK;

// Has the window drawn again if it can be seen: a hidden one is drawn whole
// when it shows, and marking it would be a round trip to the window system.
void Redraw(HWND window)
{
    if (IsWindowVisible(window))
        InvalidateRect(window, nullptr, TRUE);
}

// ---- static texts and labels ----

class LabelPeer final : public WindowPeer<backend::LabelPeer> {
public:
    LabelPeer(FormPeer &form, TCustomLabel &label, UINT id)
        // SS_NOTIFY: a label that is a link hears its clicks.
        : WindowPeer(WindowDraft{L"STATIC", SS_LEFT | SS_NOTIFY}, form, &label, id)
    {
        form.commands[id] = [&label] { InvokeHandler(label.OnClick, &label); };
    }

    void SetCaption(const std::string &caption) override { GiveText(caption); }
    void SetTextFlags(TAlignment alignment, bool wordWrap) override
    {
        const auto aligned = [&](LONG_PTR style) {
            return (style & ~static_cast<LONG_PTR>(kAlignmentMask)) |
                   static_cast<LONG_PTR>(AlignmentStyle(alignment, wordWrap));
        };
        if (!Made()) {
            Draft().style = static_cast<DWORD>(aligned(Draft().style));
            return;
        }
        SetWindowLongPtrW(Window(), GWL_STYLE, aligned(GetWindowLongPtrW(Window(), GWL_STYLE)));
        Redraw(Window());
    }
    void SetBorderStyle(TStaticBorderStyle style) override
    {
        // The sunken edge is a frame style, set apart from the text's.
        const auto framed = [style](LONG_PTR bits, LONG_PTR exBits) {
            bits &= ~static_cast<LONG_PTR>(WS_BORDER);
            exBits &= ~static_cast<LONG_PTR>(WS_EX_STATICEDGE);
            if (style == TStaticBorderStyle::sbsSunken)
                exBits |= WS_EX_STATICEDGE;
            else if (style == TStaticBorderStyle::sbsSingle)
                bits |= WS_BORDER;
            return std::pair{bits, exBits};
        };
        if (!Made()) {
            const auto [bits, exBits] = framed(Draft().style, Draft().exStyle);
            Draft().style = static_cast<DWORD>(bits);
            Draft().exStyle = static_cast<DWORD>(exBits);
            return;
        }
        HWND window = Window();
        const auto [bits, exBits] =
            framed(GetWindowLongPtrW(window, GWL_STYLE), GetWindowLongPtrW(window, GWL_EXSTYLE));
        SetWindowLongPtrW(window, GWL_STYLE, bits);
        SetWindowLongPtrW(window, GWL_EXSTYLE, exBits);
        SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
        Redraw(window);
    }
    // The system names an edit field after the static text before it.
};

// ---- edit fields ----

class EditPeer final : public WindowPeer<backend::EditPeer> {
public:
    EditPeer(FormPeer &form, TEdit &edit)
        : WindowPeer(WindowDraft{L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT, WS_EX_CLIENTEDGE}, form, &edit)
    {}

    std::string Text() const override { return WindowText(Window()); }
    void SetText(const std::string &text) override { SetWindowText(Window(), text); }
    bool ReadOnly() const override { return (Style() & ES_READONLY) != 0; }
    void SetReadOnly(bool readOnly) override
    {
        if (!Made()) {
            Draft().SetStyle(ES_READONLY, readOnly);
            return;
        }
        SendMessageW(Window(), EM_SETREADONLY, readOnly, 0);
    }
    void SetMaxLength(int length) override
    {
        if (!Made()) {
            maxLength_ = length;
            return;
        }
        // 0 gives the control the largest limit it knows.
        SendMessageW(Window(), EM_SETLIMITTEXT, static_cast<WPARAM>(length), 0);
    }
    void WindowMade() override
    {
        if (maxLength_)
            SetMaxLength(*std::exchange(maxLength_, std::nullopt));
    }

private:
    std::optional<int> maxLength_;  // until the window is made
};

// ---- push buttons ----

class ButtonPeer final : public WindowPeer<backend::ButtonPeer> {
public:
    ButtonPeer(FormPeer &form, TButton &button, UINT id)
        : WindowPeer(WindowDraft{L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON}, form, &button, id)
    {
        form.commands[id] = [&button] { button.Click(); };
    }

    void SetCaption(const std::string &caption) override
    {
        GiveText(caption);
        if (Made())
            Redraw(Window());
    }
    void ShowOkGlyph() override
    {
        // The form's window draws the button with its picture (WM_DRAWITEM).
        HWND window = Window();
        const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE) & ~static_cast<LONG_PTR>(BS_TYPEMASK);
        SetWindowLongPtrW(window, GWL_STYLE, style | BS_OWNERDRAW);
        Redraw(window);
    }
};

}  // namespace

}  // namespace win32

std::unique_ptr<backend::LabelPeer> backend::MakeLabelPeer(TForm &form, TCustomLabel &label)
{
    // The fresh id is given to the window and also keys its entry in the form's commands, so two
    // controls must not share one.
    return std::make_unique<win32::LabelPeer>(win32::PeerOf(form), label, win32::NewCommandId());
}

std::unique_ptr<backend::EditPeer> backend::MakeEditPeer(TForm &form, TEdit &edit)
{
    return std::make_unique<win32::EditPeer>(win32::PeerOf(form), edit);
}

std::unique_ptr<backend::ButtonPeer> backend::MakeButtonPeer(TForm &form, TButton &button)
{
    return std::make_unique<win32::ButtonPeer>(win32::PeerOf(form), button, win32::NewCommandId());
}

}  // namespace vcl

namespace vcl::win32 {

// The OK button with its picture: a green tick left of the caption.
void DrawBitButton(const DRAWITEMSTRUCT &item, int dpi)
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
    // The control's own font has to be selected before measuring, or the width would not match the
    // text drawn later.
    const HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0)));
    RECT measure{0, 0, 0, 0};
    // DT_CALCRECT draws nothing; it only sizes `measure` to the caption.
    DrawTextW(dc, caption.c_str(), -1, &measure, DT_CALCRECT | DT_SINGLELINE);
    const int glyph = ToDevice(11, dpi);
    const int gap = ToDevice(4, dpi);
    const int slope = ToDevice(4, dpi);
    const int width = glyph + gap + (measure.right - measure.left);
    const int shift = pushed ? 1 : 0;
    // Tick, gap and caption are centred as one group. With no scaling, a button 75 wide leaves 73
    // inside the frame; a caption 14 wide makes the group 11 + 4 + 14 = 29, so it starts (73 - 29)
    // / 2 = 22 from the inner edge, or 23 when pushed.
    const int left = rect.left + ((rect.right - rect.left) - width) / 2 + shift;
    const int middle = (rect.top + rect.bottom) / 2 + shift;

    HPEN pen = CreatePen(PS_SOLID, ToDevice(2, dpi), RGB(0, 128, 0));
    const HGDIOBJ oldPen = SelectObject(dc, pen);
    // Down to the low point, then up to the right: with left 23, middle 12, slope 4 and glyph 11
    // the points are (23,12), (27,16) and (34,8).
    const POINT tick[] = {{left, middle}, {left + slope, middle + slope}, {left + glyph, middle - slope}};
    Polyline(dc, tick, 3);
    // The pen must be out of the device context before it can be deleted.
    SelectObject(dc, oldPen);
    DeleteObject(pen);

    // Top and bottom move together, so the vertically centred caption follows the tick by one
    // pixel when pushed.
    RECT text{left + glyph + gap, rect.top + shift, rect.right, rect.bottom + shift};
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(IsWindowEnabled(item.hwndItem) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    DrawTextW(dc, caption.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    SelectObject(dc, oldFont);
    if (focused) {
        RECT ring = rect;
        InflateRect(&ring, -ToDevice(3, dpi), -ToDevice(3, dpi));
        DrawFocusRect(dc, &ring);
    }
}

}  // namespace vcl::win32
