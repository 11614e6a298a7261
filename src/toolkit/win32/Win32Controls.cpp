// The Windows side of controls: child windows of the form's window. What
// every control does lives in Peers.h (WindowPeer).

#include <unordered_map>

#include "toolkit/Controls.h"
#include "toolkit/Forms.h"
#include "toolkit/win32/Peers.h"

namespace vcl::win32 {

WindowHolder::WindowHolder(HWND window, FormPeer &form, TControl *control, UINT id)
    : window(window), form(form), control(control), id(id)
{
    TieToControl(window, control);
}

WindowHolder::~WindowHolder()
{
    if (form.focus == window)
        form.focus = nullptr;
    if (id)
        form.commands.erase(id);
    UntieFromControl(window);
    if (IsWindow(window))
        DestroyWindow(window);
}

HFONT WindowHolder::Font() const
{
    return ownFont.Get() ? ownFont.Get() : form.font.Get();
}

void WindowHolder::Rescale()
{
    if (designFont)
        ownFont = OwnFontAtFormDpi();
    for (HWND each : Windows())
        ApplyFont(each, Font());
    MoveChild(window, ToDevice(designBounds, form.dpi));
    LayOut();
}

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
