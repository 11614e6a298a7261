/*
 * Turns a Windows bitmap font held in memory into strikes and hands each one on to be written as
 * PCF, as a font of squares, or as a list of advances. The three public conversions share
 * ForEachStrike, which opens the bytes with FreeType, has ReadStrike copy one face at a time into
 * a BitmapStrike, and derives bold forms from regular strikes. A file, face or glyph that does not
 * fit is skipped without an error, so a caller sees only a shorter or empty result. ReadFontFile
 * supplies bytes under the same size limit that ForEachStrike checks.
 */
#include "platform/fonts/WindowsBitmapFont.h"

#include "platform/fonts/BitmapStrike.h"
#include "platform/fonts/PcfWriter.h"
#include "platform/fonts/SquareOutlineWriter.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_FONT_FORMATS_H
#include FT_WINFONTS_H

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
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
    // The table starts at 0x80, so code 0x80 takes entry 0 (U+20AC) and code 0x99 entry 25
    // (U+2122).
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

// Font names are kept to plain printable ASCII.
std::string PlainName(const char *name)
{
    std::string plain;
    // A null name reads as an empty one. The limit counts the characters kept, not those read, so
    // dropped bytes do not shorten the result.
    for (const char *c = name ? name : ""; *c != '\0' && plain.size() < 64; ++c) {
        if (*c >= 0x20 && *c < 0x7F)
            plain.push_back(*c);
    }
    return plain.empty() ? std::string("Unnamed") : plain;
}

bool Wanted(std::span<const StrikeKey> only, int pixelHeight, bool bold)
{
    return only.empty() || std::any_of(only.begin(), only.end(), [&](const StrikeKey &key) {
               return key.pixelHeight == pixelHeight && key.bold == bold;
           });
}

// The face's strike, or nothing when it is not an ANSI Windows bitmap font
// (or neither it nor its bold form is wanted).
std::optional<BitmapStrike> ReadStrike(FT_Face face, std::span<const StrikeKey> only)
{
    FT_WinFNT_HeaderRec header{};
    // The order matters: num_charmaps is checked before charmaps[0] is read. Selecting that
    // charmap makes FT_Get_Char_Index below take the font's own codes, which is why they are
    // translated to Unicode separately.
    if (FT_Get_WinFNT_Header(face, &header) != 0 || header.charset != FT_WinFNT_ID_CP1252 || face->num_charmaps < 1 ||
        FT_Set_Charmap(face, face->charmaps[0]) != 0)
        return std::nullopt;
    BitmapStrike strike;
    strike.cellHeight = header.pixel_height;
    // Internal leading is the part of the cell outside the em: a cell 13 pixels high with 2 of
    // leading is a strike of 11, the height that StrikeKey names.
    strike.pixelHeight = header.pixel_height - header.internal_leading;
    strike.ascent = header.ascent;
    if (strike.cellHeight <= 0 || strike.cellHeight > 255 || strike.pixelHeight <= 0 || strike.ascent <= 0 ||
        strike.ascent > strike.cellHeight)
        return std::nullopt;
    // A regular strike also stands for its bold form.
    const bool bold = header.weight >= 600;
    // A regular face is kept even when only its bold form is named, because ForEachStrike makes
    // that form from it. A face that is already bold never serves a regular request.
    if (!Wanted(only, strike.pixelHeight, bold) && (bold || !Wanted(only, strike.pixelHeight, true)))
        return std::nullopt;
    if (face->num_fixed_sizes < 1 || FT_Select_Size(face, 0) != 0)
        return std::nullopt;
    strike.family = PlainName(face->family_name);
    strike.bold = bold;
    strike.italic = header.italic != 0;
    // The header stores the default character relative to the first one: first 32 and default 96
    // give code 128, which is U+20AC. The mask keeps the sum within one byte. A result of 0 is
    // replaced by a space.
    const char32_t fallback = AnsiToUnicode((header.default_char + header.first_char) & 0xFFu);
    strike.defaultChar = fallback != 0 ? fallback : U' ';

    // The counter is wider than a byte on purpose: with last_char at 255, a byte would wrap to 0
    // and the loop would never end.
    for (unsigned code = header.first_char; code <= header.last_char && code <= 0xFF; ++code) {
        const char32_t unicode = AnsiToUnicode(code);
        const FT_UInt index = FT_Get_Char_Index(face, code);
        // Glyph index 0 is FreeType's missing glyph. Such a code is left out, and the rest of the
        // strike is still read.
        if (unicode == 0 || index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
            continue;
        const FT_Bitmap &bitmap = face->glyph->bitmap;
        const unsigned pitch = static_cast<unsigned>(bitmap.pitch < 0 ? -bitmap.pitch : bitmap.pitch);
        // Nine pixels need 2 bytes, since (9 + 7) / 8 is 2; a pitch shorter than that cannot hold
        // the row, so the glyph is left out.
        if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO || bitmap.width > 255 || bitmap.rows > 255 ||
            (bitmap.rows > 0 && (bitmap.width + 7) / 8 > pitch))
            continue;
        BitmapGlyph glyph;
        glyph.code = unicode;
        // FreeType gives advances in 64ths of a pixel, so 448 becomes 7.
        glyph.advance = static_cast<int>(face->glyph->advance.x >> 6);
        glyph.width = static_cast<int>(bitmap.width);
        glyph.rows = static_cast<int>(bitmap.rows);
        glyph.left = face->glyph->bitmap_left;
        // bitmap_top counts up from the baseline to the top row, so a top of 9 with 11 rows gives
        // -2: the glyph reaches two pixels below the baseline.
        glyph.bottom = face->glyph->bitmap_top - glyph.rows;
        const int rowBytes = glyph.RowBytes();
        glyph.bits.resize(static_cast<std::size_t>(rowBytes * glyph.rows));
        for (int y = 0; y < glyph.rows; ++y) {
            // The pitch keeps its sign here, unlike in the check above: adding it moves one row
            // down in either memory order, so rows are stored top first.
            const unsigned char *row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
            std::copy(row, row + rowBytes, glyph.bits.begin() + static_cast<std::ptrdiff_t>(y) * rowBytes);
        }
        // Bits past the glyph's width are not part of it.
        if (const int spare = rowBytes * 8 - glyph.width; spare > 0) {
            // With 2 bytes to a row and a width of 11, 5 bits are spare and the mask is 0xE0,
            // which clears the low 5 bits of each row's last byte.
            for (int y = 0; y < glyph.rows; ++y)
                glyph.bits[static_cast<std::size_t>(y * rowBytes + rowBytes - 1)] &=
                    static_cast<std::uint8_t>(0xFF << spare);
        }
        strike.glyphs.push_back(std::move(glyph));
    }
    if (strike.glyphs.empty())
        return std::nullopt;
    return strike;
}

}  // namespace

namespace {

// Calls take(strike) for each strike of the file that `only` names (every
// one when empty), its bold forms included.
template <typename Take>
void ForEachStrike(std::span<const unsigned char> file, std::span<const StrikeKey> only, Take take)
{
    if (file.empty() || file.size() > kMaxFileSize)
        return;
    FT_Library rawLibrary = nullptr;
    if (FT_Init_FreeType(&rawLibrary) != 0)
        return;
    // Declared before any face, so it is destroyed after them; FT_Done_Face must not run once the
    // library is gone.
    const Library library(rawLibrary);

    const auto open = [&](FT_Long index) {
        FT_Face face = nullptr;
        // FreeType reads from these bytes without copying them, so they must outlive the face.
        // Here no face outlasts the call.
        if (FT_New_Memory_Face(library.get(), file.data(), static_cast<FT_Long>(file.size()), index, &face) != 0)
            return Face();
        return Face(face);
    };
    const Face first = open(0);
    const char *format = first ? FT_Get_Font_Format(first.get()) : nullptr;
    // FreeType opens many other formats, TrueType among them; they stop here.
    if (format == nullptr || std::string_view(format) != "Windows FNT")
        return;
    const FT_Long faces = std::min<FT_Long>(first->num_faces, 32);
    for (FT_Long index = 0; index < faces; ++index) {
        // Face 0 is already open from the format check and is used again, so only later faces are
        // opened here.
        const Face face = index == 0 ? nullptr : open(index);
        const std::optional<BitmapStrike> strike = ReadStrike(index == 0 ? first.get() : face.get(), only);
        if (!strike)
            continue;
        if (Wanted(only, strike->pixelHeight, strike->bold))
            take(*strike);
        // Not an alternative to the call above: a regular strike of 11 gives two results when both
        // weights are wanted. If the file also has its own bold 11, that key turns up twice.
        if (!strike->bold && Wanted(only, strike->pixelHeight, true))
            take(Emboldened(*strike));
    }
}

}  // namespace

std::vector<PcfFont> BitmapFontToPcf(std::span<const unsigned char> file, std::span<const StrikeKey> only)
{
    std::vector<PcfFont> strikes;
    // The strike lives only for the duration of this call, so it is converted at once and not kept
    // by reference.
    ForEachStrike(file, only, [&strikes](const BitmapStrike &strike) {
        strikes.push_back({strike.pixelHeight, strike.bold, ToPcf(strike)});
    });
    return strikes;
}

std::vector<PcfFont> BitmapFontToSquares(std::span<const unsigned char> file, std::span<const StrikeKey> only,
                                         const std::string &family)
{
    std::vector<PcfFont> strikes;
    ForEachStrike(file, only, [&](const BitmapStrike &strike) {
        strikes.push_back({strike.pixelHeight, strike.bold,
                           ToSquareOutlineFont(strike, family + " " + std::to_string(strike.pixelHeight))});
    });
    return strikes;
}

std::vector<std::pair<char32_t, int>> StrikeAdvances(std::span<const unsigned char> file, StrikeKey key)
{
    std::vector<std::pair<char32_t, int>> advances;
    // The span points at the parameter itself, which outlives the loop. Holding one key, it is
    // never empty and so never means every strike.
    ForEachStrike(file, std::span(&key, 1), [&advances](const BitmapStrike &strike) {
        if (!advances.empty())
            return;  // the first of two strikes of one size
        for (const BitmapGlyph &glyph : strike.glyphs)
            advances.emplace_back(glyph.code, glyph.advance);
    });
    return advances;
}

std::vector<unsigned char> ReadFontFile(const std::string &path)
{
    // Only a regular file: a pipe or device could block or never end.
    std::error_code error;
    // The overload with an error code reports a failed lookup as false instead of throwing.
    if (!std::filesystem::is_regular_file(path, error))
        return {};
    // C's streams, not C++'s: the window reads this file at start-up, and the
    // first C++ file stream would bring the library's locale machinery into
    // its memory.
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> in(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!in)
        return {};
    std::vector<unsigned char> bytes;
    std::array<unsigned char, 16384> chunk;
    for (;;) {
        const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), in.get());
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got));
        // Checked after each chunk, so the buffer passes the limit by one chunk at most. A file of
        // exactly 4 MiB is still accepted.
        if (bytes.size() > kMaxFileSize)
            return {};
        // A short read means the end or an error, and ferror tells them apart; bytes read before
        // an error are discarded. A file of exactly 16384 bytes takes a second read, which returns
        // 0.
        if (got < chunk.size())
            return std::ferror(in.get()) != 0 ? std::vector<unsigned char>() : bytes;
    }
}

}  // namespace keskor::platform
