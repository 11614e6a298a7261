// The Windows side of controls: child windows of the form's window.

#include "Controls.h"
#include "Forms.h"
#include "Peers.h"

namespace vcl {

TControl::TControl(TForm *owner, std::unique_ptr<ControlPeer> peer)
    : TComponent(owner), form_(owner), peer_(std::move(peer)), tabOrder_(owner->RegisterControl(this))
{
    for (HWND window : peer_->Windows())
        win32::TieToControl(window, this);
}

TControl::~TControl()
{
    form_->UnregisterControl(this);
    if (form_->Peer().focus == peer_->FocusWindow())
        form_->Peer().focus = nullptr;
    peer_.reset();
}

namespace win32 {

void TieToControl(HWND window, TControl *control)
{
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(control));
}

TControl *ControlOf(HWND window)
{
    if (!window || !GetParent(window) || !FormOf(GetAncestor(window, GA_ROOT)))
        return nullptr;
    return reinterpret_cast<TControl *>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

HFONT ControlFont(const TControl &control)
{
    return control.Peer().ownFont.Get() ? control.Peer().ownFont.Get() : control.Form()->Peer().font.Get();
}

}  // namespace win32

namespace {

RECT Bounds(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT *>(&rect), 2);
    return rect;
}

}  // namespace

void TControl::SetBounds(int left, int top, int width, int height)
{
    MoveWindow(peer_->window, left, top, width, height, TRUE);
    peer_->LayOut();
}

int TControl::Left() const
{
    return Bounds(peer_->window).left;
}
int TControl::Top() const
{
    return Bounds(peer_->window).top;
}
int TControl::Width() const
{
    const RECT rect = Bounds(peer_->window);
    return rect.right - rect.left;
}
int TControl::Height() const
{
    const RECT rect = Bounds(peer_->window);
    return rect.bottom - rect.top;
}

bool TControl::Visible() const
{
    return (GetWindowLongPtrW(peer_->window, GWL_STYLE) & WS_VISIBLE) != 0;
}

void TControl::SetVisible(bool visible)
{
    for (HWND window : peer_->Windows())
        ShowWindow(window, visible ? SW_SHOWNA : SW_HIDE);
}

bool TControl::Enabled() const
{
    return IsWindowEnabled(peer_->window) != FALSE;
}

void TControl::SetEnabled(bool enabled)
{
    for (HWND window : peer_->Windows())
        EnableWindow(window, enabled);
}

void TControl::SetFocus()
{
    HWND target = peer_->FocusWindow();
    FormPeer &form = form_->Peer();
    form.focus = target;
    if (GetActiveWindow() == form.window && IsWindowVisible(form.window))
        ::SetFocus(target);
}

bool TControl::Focused() const
{
    const HWND target = peer_->FocusWindow();
    const HWND now = GetFocus();
    const HWND formWindow = form_->Peer().window;
    if (now && (now == formWindow || IsChild(formWindow, now)))
        return now == target;
    return form_->Peer().focus == target;
}

void TControl::SetFont(const TFont &font)
{
    ownFont_ = true;
    font_ = font;
    peer_->ownFont = win32::FontHandle(font_);
    for (HWND window : peer_->Windows())
        win32::ApplyFont(window, peer_->ownFont.Get());
    peer_->LayOut();
}

void TControl::SetCursor(TCursor cursor)
{
    // The form's window sets it as the mouse moves over the control.
    cursor_ = cursor;
}

}  // namespace vcl
