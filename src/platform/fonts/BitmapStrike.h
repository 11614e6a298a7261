#pragma once
// One size of a bitmap font: its glyphs' pixels and the metrics they need.

#include <cstdint>
#include <string>
#include <vector>

namespace keskor::platform {

// Pixels row by row from the top, each row in whole bytes, the leftmost
// pixel in the most significant bit (as FreeType, PCF and BDF keep them).
struct BitmapGlyph {
    char32_t code = 0;  // Unicode code point
    int advance = 0;
    int width = 0;
    int rows = 0;
    int left = 0;    // of the bitmap, from the pen position
    int bottom = 0;  // of the bitmap, from the baseline, up
    std::vector<std::uint8_t> bits;

    int RowBytes() const { return (width + 7) / 8; }
};

struct BitmapStrike {
    std::string family;
    bool bold = false;
    bool italic = false;
    int cellHeight = 0;   // line height: ascent + descent
    int pixelHeight = 0;  // the size (em): the character height, the cell without its internal leading
    int ascent = 0;
    char32_t defaultChar = U' ';
    std::vector<BitmapGlyph> glyphs;  // in code point order
};

// The bold form the classic window system draws for a bitmap font: each
// glyph over itself one pixel to the right, one pixel wider.
BitmapStrike Emboldened(const BitmapStrike &regular);

}  // namespace keskor::platform
