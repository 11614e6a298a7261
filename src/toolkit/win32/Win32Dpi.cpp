#include "toolkit/win32/Win32Dpi.h"

namespace vcl::win32 {

namespace {

// The user32 function of that name and type, or null where the system
// lacks it (before Windows 10 version 1607).
template <class Function>
Function UserFunction(const char *name)
{
    const HMODULE user = GetModuleHandleW(L"user32.dll");
    const FARPROC found = user ? GetProcAddress(user, name) : nullptr;
    // Through the type that matches every function type.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

using SetThreadDpiAwarenessContextFunction = HANDLE(WINAPI *)(HANDLE);
using GetDpiForWindowFunction = UINT(WINAPI *)(HWND);
using AdjustWindowRectExForDpiFunction = BOOL(WINAPI *)(RECT *, DWORD, BOOL, DWORD, UINT);
using GetSystemMetricsForDpiFunction = int(WINAPI *)(int, UINT);

// The awareness contexts, as the system defines them.
const HANDLE kPerMonitorAwareV2 = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4));
const HANDLE kPerMonitorAware = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-3));

}  // namespace

POINT MonitorCorner(HWND window)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (window && GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor))
        return {monitor.rcMonitor.left, monitor.rcMonitor.top};
    return {0, 0};
}

void BecomeDpiAware()
{
    static const auto set = UserFunction<SetThreadDpiAwarenessContextFunction>("SetThreadDpiAwarenessContext");
    // The second version (Windows 10 version 1703) also scales the frame
    // and the menu bar; the first leaves them at the system's density.
    if (set && !set(kPerMonitorAwareV2))
        set(kPerMonitorAware);
}

int SystemDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
    if (screen)
        ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : kDesignDpi;
}

int WindowDpi(HWND window)
{
    static const auto forWindow = UserFunction<GetDpiForWindowFunction>("GetDpiForWindow");
    const UINT dpi = forWindow && window ? forWindow(window) : 0;
    return dpi > 0 ? static_cast<int>(dpi) : SystemDpi();
}

int ToDevice(int design, int dpi)
{
    return MulDiv(design, dpi, kDesignDpi);
}

int ToDesign(int device, int dpi)
{
    return MulDiv(device, kDesignDpi, dpi);
}

backend::PeerRect ToDevice(const backend::PeerRect &design, int dpi)
{
    // The edges are scaled, so that neighbours stay neighbours.
    const int left = ToDevice(design.left, dpi);
    const int top = ToDevice(design.top, dpi);
    return {left, top, ToDevice(design.left + design.width, dpi) - left,
            ToDevice(design.top + design.height, dpi) - top};
}

void AdjustForFrame(RECT &rect, DWORD style, bool menu, DWORD exStyle, int dpi)
{
    static const auto forDpi = UserFunction<AdjustWindowRectExForDpiFunction>("AdjustWindowRectExForDpi");
    if (forDpi)
        forDpi(&rect, style, menu, exStyle, static_cast<UINT>(dpi));
    else
        AdjustWindowRectEx(&rect, style, menu, exStyle);
}

int MetricAt(int index, int dpi)
{
    static const auto forDpi = UserFunction<GetSystemMetricsForDpiFunction>("GetSystemMetricsForDpi");
    if (forDpi)
        return forDpi(index, static_cast<UINT>(dpi));
    // The system's metrics are at its own density.
    return MulDiv(GetSystemMetrics(index), dpi, SystemDpi());
}

POINT ScreenToDevice(HWND window, int dpi, POINT design)
{
    return ScreenToDevice(MonitorCorner(window), dpi, design);
}

POINT ScreenToDesign(HWND window, int dpi, POINT device)
{
    return ScreenToDesign(MonitorCorner(window), dpi, device);
}

POINT ScreenToDevice(POINT corner, int dpi, POINT design)
{
    return {corner.x + ToDevice(design.x - corner.x, dpi), corner.y + ToDevice(design.y - corner.y, dpi)};
}

POINT ScreenToDesign(POINT corner, int dpi, POINT device)
{
    return {corner.x + ToDesign(device.x - corner.x, dpi), corner.y + ToDesign(device.y - corner.y, dpi)};
}

}  // namespace vcl::win32
