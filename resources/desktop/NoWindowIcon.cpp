// The Windows program carries its icon as its first icon resource (an .ico
// made at build time from the desktop SVG), which the window class loads; no
// pixels are built in here.

#include "WindowIcon.h"

const vcl::TPixelImage kKeskorWindowIcon{0, 0, nullptr};
