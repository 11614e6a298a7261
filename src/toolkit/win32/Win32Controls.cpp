// The Windows side of controls: child windows of the form's window. What
// every control does lives in Peers.h (WindowPeer).

#include <unordered_map>
#include <utility>

#include "toolkit/Controls.h"
#include "toolkit/Forms.h"
#include "toolkit/win32/Peers.h"
#include "toolkit/win32/Win32Text.h"

namespace vcl::win32 {

WindowHolder::WindowHolder(WindowDraft draft, FormPeer &form, TControl *control, UINT id)
    : form(form), control(control), id(id), draft_(std::move(draft))
{
    draft_->style |= WS_VISIBLE;
    form.unmade.push_back(this);
    // On a form that shows already the window is made once the code that
    // made the control returns to the event loop, as the form paints.
    if (HWND shown = form.WindowIfMade(); shown && IsWindowVisible(shown))
        PostMessageW(shown, kMakeControlWindows, 0, 0);
}

WindowHolder::~WindowHolder()
{
    std::erase(form.unmade, this);
    if (form.focusToBe == this)
        form.focusToBe = nullptr;
    if (id)
        form.commands.erase(id);
    if (!window_)
        return;
    if (form.focus == window_)
        form.focus = nullptr;
    UntieFromControl(window_);
    if (IsWindow(window_))
        DestroyWindow(window_);
}

HWND WindowHolder::Window() const
{
    if (!window_)
        form.MakeControlWindows(this);
    return window_;
}

void WindowHolder::MakeWindow()
{
    if (window_)
        return;
    window_ = CreateControlWindow(form, *draft_, ToDevice(designBounds, form.dpi), Font(), id);
    draft_.reset();
    TieToControl(window_, control);
    WindowMade();
    if (form.focusToBe == this) {
        form.focusToBe = nullptr;
        form.focus = FocusWindow();
    }
}

void WindowHolder::GiveText(const std::string &text)
{
    if (window_)
        SetWindowText(window_, text);
    else
        Draft().text = Widen(text);
}

HFONT WindowHolder::Font() const
{
    return ownFont.Get() ? ownFont.Get() : form.font.Get();
}

void WindowHolder::Rescale()
{
    if (designFont)
        ownFont = OwnFontAtFormDpi();
    if (!window_)
        return;  // made at the new density
    for (HWND each : Windows())
        ApplyFont(each, Font());
    MoveChild(window_, ToDevice(designBounds, form.dpi));
    LayOut();
}

// Call only while designFont holds a value.
FontHandle WindowHolder::OwnFontAtFormDpi() const
{
    return FontHandle(*designFont, form.dpi, ToDevice(designBounds, form.dpi).height);
}

WindowHolder &HolderOf(const TControl &control)
{
    return dynamic_cast<WindowHolder &>(backend::PeerOf(control));
}

void MoveChild(HWND window, const backend::PeerRect &place)
{
    // A window that cannot be seen has nothing on the screen to keep or
    // redraw: copying its old pixels would first ask the window system for
    // what of it is visible.
    const UINT unseen = IsWindowVisible(window) ? 0 : SWP_NOREDRAW | SWP_NOCOPYBITS | SWP_DEFERERASE;
    SetWindowPos(window, nullptr, place.left, place.top, place.width, place.height,
                 SWP_NOZORDER | SWP_NOACTIVATE | unseen);
}

namespace {

// The control behind each of the program's child windows. Kept here rather
// than in the window's user data: storing that is a round trip to the
// window system for each window.
std::unordered_map<HWND, TControl *> &TiedWindows()
{
    static std::unordered_map<HWND, TControl *> tied;
    return tied;
}

}  // namespace

void TieToControl(HWND window, TControl *control)
{
    if (window)
        TiedWindows()[window] = control;
}

void UntieFromControl(HWND window)
{
    TiedWindows().erase(window);
}

TControl *ControlOf(HWND window)
{
    if (!window || !GetParent(window) || !FormOf(GetAncestor(window, GA_ROOT)))
        return nullptr;
    const auto found = TiedWindows().find(window);
    return found != TiedWindows().end() ? found->second : nullptr;
}

}  // namespace vcl::win32
