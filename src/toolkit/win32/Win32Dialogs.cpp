// The Windows side of message dialogs: the system's message box, moved to
// its place as it is first activated.

#include "toolkit/Dialogs.h"
#include "toolkit/Forms.h"
#include "toolkit/StdCtrls.h"
#include "toolkit/backend/Factory.h"
#include "toolkit/win32/MessageBox.h"
#include "toolkit/win32/Peers.h"
#include "toolkit/win32/Win32Text.h"

namespace vcl {

namespace win32 {

namespace {

struct Placement {
    int x = -1;
    int y = -1;
    HHOOK hook = nullptr;
    WNDPROC boxProcedure = nullptr;
};
Placement placement;

void Place(HWND box)
{
    RECT rect{};
    GetWindowRect(box, &rect);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const ScreenPoint place = DialogPlace(placement.x, placement.y, rect.right - rect.left, rect.bottom - rect.top,
                                          work.left, work.top, work.right - work.left, work.bottom - work.top);
    SetWindowPos(box, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The box sizes and centres itself as it starts (WM_INITDIALOG); it is
// moved to its place right after.
LRESULT CALLBACK BoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CallWindowProcW(placement.boxProcedure, box, message, wParam, lParam);
    if (message == WM_INITDIALOG)
        Place(box);
    return result;
}

LRESULT CALLBACK WatchBox(int code, WPARAM wParam, LPARAM lParam)
{
    const HHOOK hook = placement.hook;
    if (code == HCBT_CREATEWND && hook) {
        // The first window made is the box itself.
        HWND box = reinterpret_cast<HWND>(wParam);
        placement.boxProcedure =
            reinterpret_cast<WNDPROC>(SetWindowLongPtrW(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(BoxProcedure)));
        UnhookWindowsHookEx(hook);
        placement.hook = nullptr;
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

// A place given in the design's pixels, on the screen at the density of the
// program's active window; a negative coordinate stays as it is.
POINT ToScreen(HWND active, int x, int y)
{
    const TForm *form = active ? FormOf(active) : nullptr;
    const int dpi = form ? PeerOf(*form).dpi : SystemDpi();
    const POINT device = ScreenToDevice(active, dpi, {x, y});
    return {x >= 0 ? device.x : x, y >= 0 ? device.y : y};
}

}  // namespace

void RunMessageBox(const std::string &caption, const std::string &text, int x, int y)
{
    HWND previous = GetActiveWindow();
    const POINT place = ToScreen(previous, x, y);
    placement = {place.x, place.y, SetWindowsHookExW(WH_CBT, WatchBox, nullptr, GetCurrentThreadId()), nullptr};
    // Task-modal: every window of the program is disabled while it shows.
    MessageBoxW(nullptr, Widen(text).c_str(), Widen(caption).c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
    if (placement.hook) {
        UnhookWindowsHookEx(placement.hook);
        placement.hook = nullptr;
    }
    if (previous && IsWindow(previous))
        SetActiveWindow(previous);
}

}  // namespace win32

void backend::ShowErrorBox(const std::string &caption, const std::string &text, int x, int y)
{
    win32::RunMessageBox(caption, text, x, y);
}

}  // namespace vcl
