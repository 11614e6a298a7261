#pragma once
// Where the drawing window first appears: beside the main window, wholly on
// the screen, leaving the main window's fields in sight.

#include <optional>

#include "toolkit/Forms.h"

// Room between the two frames.
inline constexpr int kDrawingGap = 16;
// The main window's part that holds its fields, from its frame's left edge:
// the drawing window never covers it while the screen has room elsewhere.
inline constexpr int kFieldsKeptInSight = 200;
// The narrowest the drawing window's frame is made to stay on the screen.
inline constexpr int kNarrowestDrawing = 240;

// The drawing window's outer frame, given the main window's, its own size
// and the screen's work area (none: no edge). Right of the main window,
// level with its top, where it fits; else left of it; else over the main
// window right of its fields, made narrower to end at the screen's edge
// (never below the narrowest, which may then cover some fields). Its top is
// moved up to keep its bottom on the screen, and it is made shorter only
// where the screen is.
vcl::TRect DrawingWindowPlace(const vcl::TRect &main, int width, int height, const std::optional<vcl::TRect> &screen);
