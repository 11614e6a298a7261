/*
 * Tries three places in turn and returns the first that fits, computing a frame without moving any
 * window.
 */
#include "DrawingWindow/DrawingPlacement.h"

#include <algorithm>

vcl::TRect DrawingWindowPlace(const vcl::TRect &main, int width, int height, const std::optional<vcl::TRect> &screen)
{
    const int right = main.left + main.width + kDrawingGap;
    if (!screen)
        return {right, main.top, width, height};
    const int screenRight = screen->left + screen->width;
    const int screenBottom = screen->top + screen->height;

    // Capped before the clamp, whose upper bound would fall above the screen's top for a taller
    // window.
    height = std::min(height, screen->height);
    const int top = std::clamp(main.top, screen->top, screenBottom - height);
    if (right + width <= screenRight)
        return {right, top, width, height};
    const int left = main.left - kDrawingGap - width;
    if (left >= screen->left)
        return {left, top, width, height};
    // Over the main window, its fields left in sight as far as the screen allows.
    const int narrowest = std::min({width, kNarrowestDrawing, screen->width});
    // On a screen 800 wide from 0, a 600-wide drawing for a main window at 100 starts at min(300,
    // 560) = 300 and is cut to 500.
    const int over = std::max(screen->left, std::min(main.left + kFieldsKeptInSight, screenRight - narrowest));
    return {over, top, std::min(width, screenRight - over), height};
}
