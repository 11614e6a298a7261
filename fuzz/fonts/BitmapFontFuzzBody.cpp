#include "BitmapFontFuzzBody.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_FONT_FORMATS_H

#include <cstdlib>
#include <span>
#include <string_view>

#include "WindowsBitmapFont.h"

int BitmapFontFuzzBody(const std::uint8_t *data, std::size_t size)
{
    const auto strikes = keskor::platform::BitmapFontToPcf(std::span<const unsigned char>(data, size));
    if (strikes.empty())
        return 0;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return 0;
    for (const auto &strike : strikes) {
        FT_Face face = nullptr;
        if (strike.pixelHeight <= 0 ||
            FT_New_Memory_Face(library, strike.pcf.data(), static_cast<FT_Long>(strike.pcf.size()), 0, &face) != 0)
            std::abort();  // a font that was given must load
        const char *format = FT_Get_Font_Format(face);
        if (format == nullptr || std::string_view(format) != "PCF" || FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0)
            std::abort();  // and be a PCF font keyed by Unicode
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return 0;
}
