#pragma once
// Windows bitmap fonts (.fon files, as fonts-wine installs them) for Qt.
//
// FreeType reads these files, but gives their characters no Unicode
// mapping, so Qt finds no glyph in them and draws every character with a
// fallback font. Each strike is therefore rewritten as a PCF font whose
// characters are keyed by Unicode code point; Qt loads that from memory, or
// fontconfig from a folder (FontconfigOffer.h).
// (PCF, being binary, costs next to nothing to load, which matters at
// start-up.)

#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace keskor::platform {

struct PcfFont {
    int pixelHeight = 0;  // the character height (the em), not the cell's
    bool bold = false;
    std::vector<unsigned char> pcf;
};

// A strike by its character height and weight.
struct StrikeKey {
    int pixelHeight = 0;
    bool bold = false;
};

// Every strike of a font whose characters are in the Windows ANSI code page
// (1252), in file order, each regular one followed by its bold form (drawn
// as the classic window system draws a bitmap font in bold); or, when some
// are named, only those. Anything else (another code page, another font
// format, a damaged file) gives no strikes.
std::vector<PcfFont> BitmapFontToPcf(std::span<const unsigned char> file, std::span<const StrikeKey> only = {});

// The strikes `only` names, each as a scalable font whose glyphs are its
// pixels as squares (SquareOutlineWriter.h), named FAMILY and the strike's
// pixel height ("Squares 11"): a screen scaled by a whole number shows them
// as the bitmap enlarged pixel for pixel. The bytes are TrueType, not PCF.
std::vector<PcfFont> BitmapFontToSquares(std::span<const unsigned char> file, std::span<const StrikeKey> only,
                                         const std::string &family);

// The advance, in pixels, of each character of one strike (the bold form of
// a regular strike when bold is asked for); empty when the file has no such
// strike. What the text takes on screen when drawn in it.
std::vector<std::pair<char32_t, int>> StrikeAdvances(std::span<const unsigned char> file, StrikeKey key);

// The bytes of a font file: empty when it is missing, not a regular file,
// unreadable or larger than any font file (4 MiB).
std::vector<unsigned char> ReadFontFile(const std::string &path);

}  // namespace keskor::platform
