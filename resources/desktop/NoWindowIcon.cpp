// The Windows program has no pixels built in (the tool that makes them runs
// on the build machine with Qt): its windows keep the system's icon.

#include "WindowIcon.h"

const vcl::TPixelImage kKeskorWindowIcon{0, 0, nullptr};
