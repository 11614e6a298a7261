#pragma once
// Fonts, colours and text alignment of the controls.

#include <cstdint>
#include <string>
#include <vector>

namespace vcl {

// A colour as 0x00BBGGRR, the way the designed colours are written.
using TColor = std::uint32_t;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clWindowText = 0x80000008;  // follows the system's window text colour

struct TFontStyles {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    friend bool operator==(const TFontStyles &, const TFontStyles &) = default;
};
inline constexpr TFontStyles fsPlain{};
inline constexpr TFontStyles fsBold{true, false, false, false};

// A font as the designer sets it: a size in points at 96 pixels per inch,
// or a character height in pixels, which wins when it is set.
struct TFont {
    std::string name = "MS Sans Serif";
    int size = 8;
    TColor color = clWindowText;
    TFontStyles style;
    int height = 0;

    friend bool operator==(const TFont &, const TFont &) = default;
};

// An image as rows of 0xAARRGGBB pixels (not premultiplied), top row first.
// The pixels are borrowed, not copied.
struct TPixelImage {
    int width;
    int height;
    const std::uint32_t *pixels;
};

// An image that owns its pixels: rows of 0xAARRGGBB, top row first.
struct TBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

enum class TAlignment {
    taLeftJustify,
    taRightJustify,
    taCenter
};

// The mouse pointer over a control.
enum class TCursor {
    crDefault,
    crHandPoint
};

}  // namespace vcl
