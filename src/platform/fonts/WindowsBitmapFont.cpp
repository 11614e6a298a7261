#include "WindowsBitmapFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_FONT_FORMATS_H
#include FT_WINFONTS_H

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>

namespace keskor::platform {

namespace {

// Font files are small; anything larger is not one.
constexpr std::size_t kMaxFileSize = 4 << 20;

// Code page 1252 from 0x80 to 0x9F; 0 marks a code with no character.
// Every other code is its own Unicode code point.
constexpr std::array<char32_t, 32> kAnsiHighControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char32_t AnsiToUnicode(unsigned code)
{
    return code >= 0x80 && code < 0xA0 ? kAnsiHighControls[code - 0x80] : static_cast<char32_t>(code);
}

struct LibraryDeleter {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using Library = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryDeleter>;
using Face = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceDeleter>;

// BDF strings are double-quoted; a name is kept to plain printable ASCII.
std::string PlainName(const char *name)
{
    std::string plain;
    for (const char *c = name ? name : ""; *c != '\0' && plain.size() < 64; ++c) {
        if (*c >= 0x20 && *c < 0x7F && *c != '"' && *c != '-')
            plain.push_back(*c);
    }
    return plain.empty() ? std::string("Unnamed") : plain;
}

void Append(std::string &out, const char *format, auto... values)
{
    char line[160];
    const int length = std::snprintf(line, sizeof line, format, values...);
    if (length > 0)
        out.append(line, std::min(static_cast<std::size_t>(length), sizeof line - 1));
}

// A glyph's pixels, one bool per pixel, row by row from the top.
struct Glyph {
    char32_t code = 0;
    int advance = 0;
    int width = 0;
    int rows = 0;
    int left = 0;
    int bottom = 0;  // of the bitmap, from the baseline, up
    std::vector<bool> pixels;

    bool At(int x, int y) const
    {
        return x >= 0 && x < width && pixels[static_cast<std::size_t>(y * width + x)];
    }
};

struct Strike {
    std::string family;
    bool bold = false;
    bool italic = false;
    int cellHeight = 0;
    int pixelHeight = 0;  // the character height: the cell without its internal leading
    int ascent = 0;
    char32_t defaultChar = U' ';
    std::vector<Glyph> glyphs;
};

// The face's strike, or nothing when it is not an ANSI Windows bitmap font.
std::optional<Strike> ReadStrike(FT_Face face)
{
    FT_WinFNT_HeaderRec header{};
    if (FT_Get_WinFNT_Header(face, &header) != 0 || header.charset != FT_WinFNT_ID_CP1252 ||
        face->num_charmaps < 1 || FT_Set_Charmap(face, face->charmaps[0]) != 0)
        return std::nullopt;
    Strike strike;
    strike.cellHeight = header.pixel_height;
    strike.pixelHeight = header.pixel_height - header.internal_leading;
    strike.ascent = header.ascent;
    if (strike.cellHeight <= 0 || strike.cellHeight > 255 || strike.pixelHeight <= 0 || strike.ascent <= 0 ||
        strike.ascent > strike.cellHeight)
        return std::nullopt;
    if (face->num_fixed_sizes < 1 || FT_Select_Size(face, 0) != 0)
        return std::nullopt;
    strike.family = PlainName(face->family_name);
    strike.bold = header.weight >= 600;
    strike.italic = header.italic != 0;
    const char32_t fallback = AnsiToUnicode((header.default_char + header.first_char) & 0xFFu);
    strike.defaultChar = fallback != 0 ? fallback : U' ';

    for (unsigned code = header.first_char; code <= header.last_char && code <= 0xFF; ++code) {
        const char32_t unicode = AnsiToUnicode(code);
        const FT_UInt index = FT_Get_Char_Index(face, code);
        if (unicode == 0 || index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
            continue;
        const FT_Bitmap &bitmap = face->glyph->bitmap;
        const unsigned pitch = static_cast<unsigned>(bitmap.pitch < 0 ? -bitmap.pitch : bitmap.pitch);
        if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO || bitmap.width > 255 || bitmap.rows > 255 ||
            (bitmap.rows > 0 && (bitmap.width + 7) / 8 > pitch))
            continue;
        Glyph glyph;
        glyph.code = unicode;
        glyph.advance = static_cast<int>(face->glyph->advance.x >> 6);
        glyph.width = static_cast<int>(bitmap.width);
        glyph.rows = static_cast<int>(bitmap.rows);
        glyph.left = face->glyph->bitmap_left;
        glyph.bottom = face->glyph->bitmap_top - glyph.rows;
        glyph.pixels.reserve(static_cast<std::size_t>(glyph.width * glyph.rows));
        for (int y = 0; y < glyph.rows; ++y) {
            const unsigned char *row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
            for (int x = 0; x < glyph.width; ++x)
                glyph.pixels.push_back((row[x / 8] & (0x80 >> (x % 8))) != 0);
        }
        strike.glyphs.push_back(std::move(glyph));
    }
    if (strike.glyphs.empty())
        return std::nullopt;
    return strike;
}

// Bold the way the classic window system draws a bitmap font in bold: each
// glyph over itself one pixel to the right, one pixel wider.
Strike Emboldened(const Strike &regular)
{
    Strike bold = regular;
    bold.bold = true;
    bold.glyphs.clear();
    for (const Glyph &plain : regular.glyphs) {
        Glyph wider = plain;
        wider.width = plain.width + 1;
        wider.advance = plain.advance + 1;
        wider.pixels.assign(static_cast<std::size_t>(wider.width * wider.rows), false);
        for (int y = 0; y < wider.rows; ++y) {
            for (int x = 0; x < wider.width; ++x)
                wider.pixels[static_cast<std::size_t>(y * wider.width + x)] = plain.At(x, y) || plain.At(x - 1, y);
        }
        bold.glyphs.push_back(std::move(wider));
    }
    return bold;
}

std::string ToBdf(const Strike &strike)
{
    const char *weight = strike.bold ? "Bold" : "Medium";
    const char *slant = strike.italic ? "I" : "R";
    const int points = (strike.pixelHeight * 72 + 48) / 96;
    const int descent = strike.cellHeight - strike.ascent;
    int maxWidth = 0;
    for (const Glyph &glyph : strike.glyphs)
        maxWidth = std::max(maxWidth, glyph.width);

    std::string out;
    out.reserve(strike.glyphs.size() * 128);
    out += "STARTFONT 2.1\n";
    Append(out, "FONT -keskor-%s-%s-%s-Normal--%d-%d-96-96-P-0-ISO10646-1\n", strike.family.c_str(), weight, slant,
           strike.pixelHeight, points * 10);
    Append(out, "SIZE %d 96 96\n", points);
    Append(out, "FONTBOUNDINGBOX %d %d 0 %d\n", maxWidth, strike.cellHeight, -descent);
    out += "STARTPROPERTIES 15\n";
    Append(out, "FAMILY_NAME \"%s\"\n", strike.family.c_str());
    Append(out, "WEIGHT_NAME \"%s\"\n", weight);
    Append(out, "SLANT \"%s\"\n", slant);
    out += "SETWIDTH_NAME \"Normal\"\n";
    Append(out, "PIXEL_SIZE %d\n", strike.pixelHeight);
    Append(out, "POINT_SIZE %d\n", points * 10);
    out += "RESOLUTION_X 96\nRESOLUTION_Y 96\nSPACING \"P\"\n";
    out += "CHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\n";
    Append(out, "FONT_ASCENT %d\n", strike.ascent);
    Append(out, "FONT_DESCENT %d\n", descent);
    Append(out, "DEFAULT_CHAR %u\n", static_cast<unsigned>(strike.defaultChar));
    out += "ENDPROPERTIES\n";
    Append(out, "CHARS %zu\n", strike.glyphs.size());
    for (const Glyph &glyph : strike.glyphs) {
        Append(out, "STARTCHAR U+%04X\nENCODING %u\n", static_cast<unsigned>(glyph.code),
               static_cast<unsigned>(glyph.code));
        Append(out, "SWIDTH %d 0\nDWIDTH %d 0\n", glyph.advance * 1000 / strike.pixelHeight, glyph.advance);
        Append(out, "BBX %d %d %d %d\nBITMAP\n", glyph.width, glyph.rows, glyph.left, glyph.bottom);
        for (int y = 0; y < glyph.rows; ++y) {
            for (int x = 0; x < glyph.width; x += 8) {
                unsigned byte = 0;
                for (int bit = 0; bit < 8; ++bit)
                    byte |= glyph.At(x + bit, y) ? 0x80u >> bit : 0u;
                Append(out, "%02X", byte);
            }
            out += '\n';
        }
        out += "ENDCHAR\n";
    }
    out += "ENDFONT\n";
    return out;
}

}  // namespace

std::vector<BdfStrike> BitmapFontToBdf(std::span<const unsigned char> file)
{
    std::vector<BdfStrike> strikes;
    if (file.empty() || file.size() > kMaxFileSize)
        return strikes;
    FT_Library rawLibrary = nullptr;
    if (FT_Init_FreeType(&rawLibrary) != 0)
        return strikes;
    const Library library(rawLibrary);

    const auto open = [&](FT_Long index) {
        FT_Face face = nullptr;
        if (FT_New_Memory_Face(library.get(), file.data(), static_cast<FT_Long>(file.size()), index, &face) != 0)
            return Face();
        return Face(face);
    };
    const Face first = open(0);
    const char *format = first ? FT_Get_Font_Format(first.get()) : nullptr;
    if (format == nullptr || std::string_view(format) != "Windows FNT")
        return strikes;
    const FT_Long faces = std::min<FT_Long>(first->num_faces, 32);
    for (FT_Long index = 0; index < faces; ++index) {
        const Face face = index == 0 ? nullptr : open(index);
        const std::optional<Strike> strike = ReadStrike(index == 0 ? first.get() : face.get());
        if (!strike)
            continue;
        strikes.push_back({strike->pixelHeight, strike->bold, ToBdf(*strike)});
        if (!strike->bold)
            strikes.push_back({strike->pixelHeight, true, ToBdf(Emboldened(*strike))});
    }
    return strikes;
}

std::vector<BdfStrike> ReadBitmapFontAsBdf(const std::string &path)
{
    // Only a regular file: a pipe or device could block or never end.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return {};
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::vector<unsigned char> bytes;
    char chunk[16384];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        bytes.insert(bytes.end(), chunk, chunk + in.gcount());
        if (bytes.size() > kMaxFileSize)
            return {};
    }
    return BitmapFontToBdf(bytes);
}

}  // namespace keskor::platform
