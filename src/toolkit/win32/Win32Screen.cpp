// The Windows side of the screen's work area: the work area of the monitor
// that holds the window (before it shows: the one its place is on), in the
// design's pixels like the form's own frame.

#include <windows.h>

#include "toolkit/backend/Factory.h"
#include "toolkit/win32/Win32Dpi.h"

namespace vcl {

std::optional<backend::PeerRect> backend::ScreenWorkArea(const FormPeer &form)
{
    const auto window = static_cast<HWND>(form.Handle());
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor))
        return std::nullopt;
    const RECT &work = monitor.rcWork;
    const int dpi = win32::WindowDpi(window);
    const POINT corner = win32::ScreenToDesign(window, dpi, {work.left, work.top});
    return PeerRect{corner.x, corner.y, win32::ToDesign(work.right - work.left, dpi),
                    win32::ToDesign(work.bottom - work.top, dpi)};
}

}  // namespace vcl
