#pragma once
// The screen's pixels per inch. The forms are designed in pixels at 96 per
// inch; the windows are made at their monitor's density, so every position,
// size and font is scaled by it, and again when a window moves to a monitor
// of another density. Functions newer than the oldest Windows the program
// runs on are looked up as it runs.

#include <windows.h>

#include "toolkit/backend/Peers.h"

namespace vcl::win32 {

// The density the forms are designed at.
inline constexpr int kDesignDpi = 96;

// Makes the calling thread's new windows aware of each monitor's density.
// The manifest does so for the program; this serves programs without it
// (the tests). A system without the function keeps the program's own.
void BecomeDpiAware();

// The density a window is drawn at: its monitor's, else the system's.
int WindowDpi(HWND window);
// The density of the primary screen, as every Windows reports it.
int SystemDpi();

// A length from the design to the screen at `dpi`, and back (rounded).
int ToDevice(int design, int dpi);
int ToDesign(int device, int dpi);
backend::PeerRect ToDevice(const backend::PeerRect &design, int dpi);

// The outer rectangle a window needs around the client rectangle at `dpi`.
void AdjustForFrame(RECT &rect, DWORD style, bool menu, DWORD exStyle, int dpi);
// A system metric (SM_...) at `dpi`.
int MetricAt(int index, int dpi);

// Screen positions in the design's pixels: on the monitor of `window`, as
// far from the monitor's top-left corner as they would be at 96 pixels per
// inch, `dpi` being the window's.
POINT ScreenToDevice(HWND window, int dpi, POINT design);
POINT ScreenToDesign(HWND window, int dpi, POINT device);
// The same from the corner of the monitor, in pixels, already known.
POINT ScreenToDevice(POINT monitorCorner, int dpi, POINT design);
POINT ScreenToDesign(POINT monitorCorner, int dpi, POINT device);
// The top-left corner of the monitor `window` is on, in pixels.
POINT MonitorCorner(HWND window);

}  // namespace vcl::win32
