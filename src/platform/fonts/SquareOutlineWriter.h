#pragma once
// Writes a bitmap strike as a TrueType font whose glyphs are the strike's
// pixels as squares: drawn without smoothing at a whole multiple of the
// strike's size, it shows the bitmap enlarged pixel for pixel, which a
// bitmap font itself cannot be (it is drawn at its own size only).

#include <string>
#include <vector>

#include "platform/fonts/BitmapStrike.h"

namespace keskor::platform {

// One em is the strike's pixel height. Codes must be below U+10000 and no
// glyph may hold more than 16383 runs of ink; otherwise, or for an empty
// strike, the result is empty.
std::vector<unsigned char> ToSquareOutlineFont(const BitmapStrike &strike, const std::string &family);

}  // namespace keskor::platform
