#pragma once
// Where the help window first appears: beside its owner window, inside the
// screen, so that it hides none of the owner's fields.

namespace keskor::platform::help {

struct ScreenRect {
    int left;
    int top;
    int width;
    int height;
};

struct ScreenCorner {
    int left;
    int top;
    friend bool operator==(const ScreenCorner &, const ScreenCorner &) = default;
};

// Room left between the two windows.
inline constexpr int kPlacementGap = 8;
// Where nothing beside the owner fits, the help window goes over it this far
// from its left edge, where the owner's input fields are.
inline constexpr int kOwnerLeftKeptVisible = 200;

// The outer top-left corner for a help window of the given outer size: the
// first of right of, below, left of and above the owner (outer frame) that
// lies wholly on the screen's available area; else over the owner, its left
// part kept visible, moved onto the screen as far as it goes.
ScreenCorner HelpWindowPlace(const ScreenRect &owner, int width, int height, const ScreenRect &screen);

}  // namespace keskor::platform::help
