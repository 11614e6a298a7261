#pragma once
// The window icon, built from the desktop icon's PNG (keskor_window_icon).

#include "toolkit/Graphics.h"

extern const vcl::TPixelImage kKeskorWindowIcon;
