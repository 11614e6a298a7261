#pragma once
// The designer's fonts as GDI fonts.

#include <windows.h>

#include "toolkit/Graphics.h"

namespace vcl::win32 {

// An owned GDI font.
class FontHandle {
public:
    FontHandle() = default;
    // The font at `dpi` pixels per inch, the design's sizes scaled. A line
    // height other than 0 is the most a line of the window font may take
    // there (its box's height), away from 96 pixels per inch.
    explicit FontHandle(const TFont &font, int dpi = 96, int lineHeight = 0);
    ~FontHandle() { Reset(); }
    FontHandle(const FontHandle &) = delete;
    FontHandle &operator=(const FontHandle &) = delete;
    FontHandle(FontHandle &&other) noexcept : font_(other.font_) { other.font_ = nullptr; }
    FontHandle &operator=(FontHandle &&other) noexcept;

    HFONT Get() const { return font_; }

private:
    void Reset();
    HFONT font_ = nullptr;
};

// The character height in pixels at 96 pixels per inch: the height when
// set, else the point size converted and rounded (8 points: 11 pixels).
int CharacterHeight(const TFont &font);

// What two texts that stand for what the windows show (the digits of a
// result, a notice's sentence) may take at `dpi`, in pixels: what the
// window font's bitmap strike for the design takes at 96, scaled.
struct TextRoom {
    int digits;
    int sentence;
    int lineHeight = 0;  // 0: any
};
TextRoom WindowFontRoom(const TFont &font, int dpi);

// True when the colour is the designer's own rather than the system's.
bool HasOwnColour(const TFont &font);
COLORREF ToColorRef(TColor colour);

// Hands the font to a window, and redraws it if it can be seen: a hidden
// one is drawn whole when it shows.
void ApplyFont(HWND window, HFONT font);

}  // namespace vcl::win32
