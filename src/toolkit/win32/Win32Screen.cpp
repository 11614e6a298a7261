// The Windows side of the screen's work area: the work area of the monitor
// that holds the window (before it shows: the one its place is on).

#include <windows.h>

#include "toolkit/backend/Factory.h"

namespace vcl {

std::optional<backend::PeerRect> backend::ScreenWorkArea(const FormPeer &form)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(static_cast<HWND>(form.Handle()), MONITOR_DEFAULTTONEAREST), &monitor))
        return std::nullopt;
    const RECT &work = monitor.rcWork;
    return PeerRect{work.left, work.top, work.right - work.left, work.bottom - work.top};
}

}  // namespace vcl
