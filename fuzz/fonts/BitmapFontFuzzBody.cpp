/*
 * Puts the bytes through two conversions and lets FreeType judge the results. The strikes from
 * BitmapFontToPcf come first, because their heights and bold flags are the keys from which
 * BitmapFontToSquares makes the outlines. Bytes that give no strike end the run quietly. Once
 * there is a strike, a font that FreeType refuses, or takes for another format, aborts the
 * process, which the fuzzer records as a finding.
 */
#include "BitmapFontFuzzBody.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_FONT_FORMATS_H

#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include "platform/fonts/WindowsBitmapFont.h"

int BitmapFontFuzzBody(const std::uint8_t *data, std::size_t size)
{
    const auto strikes = keskor::platform::BitmapFontToPcf(std::span<const unsigned char>(data, size));
    if (strikes.empty())
        return 0;
    FT_Library library = nullptr;
    // FreeType failing to start says nothing about the conversion, so it is not counted as a
    // violation.
    if (FT_Init_FreeType(&library) != 0)
        return 0;
    // Each strike also as square outlines, which must load as TrueType and
    // draw at twice its size.
    std::vector<keskor::platform::StrikeKey> keys;
    for (const auto &strike : strikes)
        keys.push_back({strike.pixelHeight, strike.bold});
    for (const auto &squares :
         keskor::platform::BitmapFontToSquares(std::span<const unsigned char>(data, size), keys, "Fuzz")) {
        FT_Face face = nullptr;
        if (squares.pcf.empty())
            continue;  // a code beyond U+FFFF
        // FreeType reads from this memory without copying it, so the bytes must outlive the face.
        // The face is therefore released within the same pass.
        if (FT_New_Memory_Face(library, squares.pcf.data(), static_cast<FT_Long>(squares.pcf.size()), 0, &face) != 0)
            std::abort();
        const char *format = FT_Get_Font_Format(face);
        // A width of 0 means the same as the height, so squares made for 13 pixels are set to 26
        // by 26.
        if (format == nullptr || std::string_view(format) != "TrueType" ||
            FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(squares.pixelHeight * 2)) != 0)
            std::abort();
        // Opening a face does not read its outlines. Each glyph is loaded and rendered, so that
        // one damaged glyph among good ones is found too.
        for (FT_Long glyph = 0; glyph < face->num_glyphs; ++glyph) {
            if (FT_Load_Glyph(face, static_cast<FT_UInt>(glyph),
                              FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_NO_HINTING) != 0)
                std::abort();
        }
        FT_Done_Face(face);
    }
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
