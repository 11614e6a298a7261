#pragma once
// For measuring start-up: with KESKOR_REPORT_FIRST_PAINT set in the
// environment, a watched window prints "first-paint <seconds>" (the
// CLOCK_MONOTONIC clock) on standard output once its first frame has been
// painted and handed to the window system. The start-up benchmark watches
// the program's main window and its yardstick's window the same way.

class QWidget;

namespace vcl {

// Watches window when the environment asks for it; does nothing otherwise.
void WatchFirstPaint(QWidget &window);

}  // namespace vcl
