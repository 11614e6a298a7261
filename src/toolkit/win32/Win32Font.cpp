#include "Win32Font.h"

#include "Win32Text.h"

namespace vcl::win32 {

int CharacterHeight(const TFont &font)
{
    return font.height > 0 ? font.height : (font.size * 96 + 36) / 72;
}

FontHandle::FontHandle(const TFont &font)
{
    // A negative height asks for the character height, without the
    // internal leading, as the designer measured it.
    font_ = CreateFontW(-CharacterHeight(font), 0, 0, 0, font.style.bold ? FW_BOLD : FW_NORMAL, font.style.italic,
                        font.style.underline, font.style.strikeOut, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, Widen(font.name).c_str());
}

FontHandle &FontHandle::operator=(FontHandle &&other) noexcept
{
    if (this != &other) {
        Reset();
        font_ = other.font_;
        other.font_ = nullptr;
    }
    return *this;
}

void FontHandle::Reset()
{
    if (font_)
        DeleteObject(font_);
    font_ = nullptr;
}

bool HasOwnColour(const TFont &font)
{
    return (font.color & 0xFF000000u) == 0;
}

COLORREF ToColorRef(TColor colour)
{
    // Both are 0x00BBGGRR.
    return static_cast<COLORREF>(colour & 0x00FFFFFFu);
}

void ApplyFont(HWND window, HFONT font)
{
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

}  // namespace vcl::win32
