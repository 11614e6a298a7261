/*
 * Finds where a window of a given outer size goes next to its owner, by trying the four sides in a
 * fixed order and clamping to the screen if none fits.
 */
#include "platform/help/HelpPlacement.h"

#include <algorithm>

namespace keskor::platform::help {

namespace {

// Touching an edge still counts as inside: on a screen 1000 wide starting at 0, a window 400 wide
// fits at left 600 but not at 601.
bool Inside(const ScreenCorner &corner, int width, int height, const ScreenRect &screen)
{
    return corner.left >= screen.left && corner.top >= screen.top &&
           corner.left + width <= screen.left + screen.width && corner.top + height <= screen.top + screen.height;
}

}  // namespace

ScreenCorner HelpWindowPlace(const ScreenRect &owner, int width, int height, const ScreenRect &screen)
{
    const ScreenCorner beside[] = {
        {owner.left + owner.width + kPlacementGap, owner.top},
        {owner.left, owner.top + owner.height + kPlacementGap},
        {owner.left - kPlacementGap - width, owner.top},
        {owner.left, owner.top - kPlacementGap - height},
    };
    for (const ScreenCorner &corner : beside) {
        if (Inside(corner, width, height, screen))
            return corner;
    }
    // Kept on the screen, its left and top edges first.
    const int left =
        std::max(screen.left, std::min(owner.left + kOwnerLeftKeptVisible, screen.left + screen.width - width));
    // The outer max decides when the window is taller than the screen: height 900 on a screen 800
    // high at top 0 gives at most -100, raised to 0, so the overflow is at the bottom.
    const int top = std::max(screen.top, std::min(owner.top, screen.top + screen.height - height));
    return {left, top};
}

}  // namespace keskor::platform::help
