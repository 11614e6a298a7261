#pragma once
// Writes a bitmap strike as a PCF font (the X server's portable compiled
// format), with its characters keyed by Unicode code point. FreeType and
// fontconfig read PCF quickly: it is binary and needs no parsing of text.

#include <vector>

#include "platform/fonts/BitmapStrike.h"

namespace keskor::platform {

// Codes must be below U+10000, each once; otherwise the result is empty.
std::vector<unsigned char> ToPcf(const BitmapStrike &strike);

}  // namespace keskor::platform
