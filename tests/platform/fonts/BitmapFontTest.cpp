// Windows bitmap fonts rewritten as PCF: tiny fonts made here, read back
// through FreeType pixel for pixel; damaged and foreign input; the real
// fonts-wine file when it is installed.

#include "BitmapFontFuzzBody.h"
#include "TinyFnt.h"
#include "platform/fonts/WindowsBitmapFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_FONT_FORMATS_H

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using keskor::platform::BitmapFontToPcf;
using keskor::platform::PcfFont;
using keskor::platform::ReadFontFile;
using keskor::platform::StrikeAdvances;
using keskor::platform::StrikeKey;
using keskor::test::Bytes;
using keskor::test::kA;
using keskor::test::kWide;
using keskor::test::MakeFnt;

// A font read back through FreeType, as the program's window font is.
class ReadBack {
public:
    // A scalable font is drawn `pixels` high.
    explicit ReadBack(const PcfFont &font, int pixels = 0)
    {
        // EXPECT rather than ASSERT, because a fatal assertion returns from the function and
        // cannot be used in a constructor.
        EXPECT_EQ(FT_Init_FreeType(&library_), 0);
        // FreeType does not copy the memory it is given, so the PcfFont must outlive this object.
        // The chain stops at the first failure, so no later call gets a face that did not open. A
        // bitmap font takes its first fixed size; a scalable one has to be told a height, and
        // width 0 means the same as the height.
        ok_ = FT_New_Memory_Face(library_, font.pcf.data(), static_cast<FT_Long>(font.pcf.size()), 0, &face_) == 0 &&
              FT_Select_Charmap(face_, FT_ENCODING_UNICODE) == 0 &&
              (pixels > 0 ? FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixels)) : FT_Select_Size(face_, 0)) == 0;
    }
    ~ReadBack()
    {
        // The face belongs to the library, so it goes first; it is null when the font could not be
        // opened.
        if (face_)
            FT_Done_Face(face_);
        FT_Done_FreeType(library_);
    }
    // A copy would release the same face and library twice.
    ReadBack(const ReadBack &) = delete;
    ReadBack &operator=(const ReadBack &) = delete;

    // Check this before calling the accessors below: they use the face without testing it for
    // null.
    bool Ok() const { return ok_; }
    std::string Format() const { return FT_Get_Font_Format(face_); }
    std::string Family() const { return face_->family_name; }
    bool Bold() const { return (face_->style_flags & FT_STYLE_FLAG_BOLD) != 0; }
    // Index 0 is FreeType's answer for a character the font lacks.
    bool Has(char32_t code) const { return FT_Get_Char_Index(face_, code) != 0; }

    // The glyph's cell, rows from the ascent down to the descent, as text.
    std::vector<std::string> Picture(char32_t code, int *advance = nullptr) const
    {
        // The mono target gives one bit per pixel, which the loop below relies on, and hinting is
        // off so that outlines are not shifted. A glyph that fails to load gives no rows, which
        // differs from a drawn glyph in the comparisons.
        if (FT_Load_Char(face_, code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_NO_HINTING) != 0)
            return {};
        const FT_GlyphSlot slot = face_->glyph;
        // The advance is in 64ths of a pixel, so 320 becomes 5.
        if (advance)
            *advance = static_cast<int>(slot->advance.x >> 6);
        std::vector<std::string> rows;
        for (unsigned y = 0; y < slot->bitmap.rows; ++y) {
            std::string row;
            for (unsigned x = 0; x < slot->bitmap.width; ++x) {
                // Rows start pitch bytes apart, which may be more than the width needs. The
                // highest bit is the leftmost pixel: x = 9 reads the row's second byte with mask
                // 0x40.
                const unsigned char byte = slot->bitmap.buffer[y * static_cast<unsigned>(slot->bitmap.pitch) + x / 8];
                row += (byte & (0x80 >> (x % 8))) ? '#' : '.';
            }
            rows.push_back(row);
        }
        return rows;
    }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    bool ok_ = false;
};

TEST(BitmapFont, EachStrikeComesWithItsBoldForm)
{
    // Codes count up from the first one, so kA becomes 'A' and kWide becomes 'B'.
    const auto fonts = BitmapFontToPcf(MakeFnt({kA, kWide}, 'A'));
    ASSERT_EQ(fonts.size(), 2u);
    EXPECT_EQ(fonts[0].pixelHeight, 7);  // the cell (8) without its internal leading (1)
    EXPECT_FALSE(fonts[0].bold);
    EXPECT_EQ(fonts[1].pixelHeight, 7);
    EXPECT_TRUE(fonts[1].bold);

    const ReadBack regular(fonts[0]);
    // Fatal, since every check after it would use a face that may not exist.
    ASSERT_TRUE(regular.Ok());
    EXPECT_EQ(regular.Format(), "PCF");
    EXPECT_EQ(regular.Family(), "Tiny Sans");
    EXPECT_FALSE(regular.Bold());
    int advance = 0;
    EXPECT_EQ(regular.Picture('A', &advance), kA.rows);
    EXPECT_EQ(advance, 5);
    EXPECT_EQ(regular.Picture('B'), kWide.rows);  // wider than one byte

    // Bold: over itself one pixel to the right, one pixel wider.
    const ReadBack bold(fonts[1]);
    ASSERT_TRUE(bold.Ok());
    EXPECT_TRUE(bold.Bold());
    // Each row is joined with itself moved right by one: ".#.#." and its shifted copy give
    // ".####.", six pixels wide instead of five.
    EXPECT_EQ(bold.Picture('A', &advance), (std::vector<std::string>{"......", "..##..", ".####.", "##..##", "######",
                                                                     "##..##", "##..##", "......"}));
    EXPECT_EQ(advance, 6);
    // Ink at pixels 0 and 9 becomes ink at 0, 1, 9 and 10, so the ten-pixel row grows to eleven
    // and the smear has to cross a byte boundary.
    EXPECT_EQ(bold.Picture('B')[1], "##.......##");
}

TEST(BitmapFont, CodesFollowTheAnsiCodePage)
{
    // 0x80 is the euro sign in code page 1252; 0x81 has no character.
    const auto fonts = BitmapFontToPcf(MakeFnt({kA, kA, kA}, 0x80));
    ASSERT_FALSE(fonts.empty());
    const ReadBack font(fonts[0]);
    ASSERT_TRUE(font.Ok());
    EXPECT_TRUE(font.Has(U'\u20AC'));
    EXPECT_TRUE(font.Has(U'\u201A'));  // 0x82
    // The byte 0x80 must be translated through the code page, not taken over as the Unicode value
    // of the same number.
    EXPECT_FALSE(font.Has(U'\u0080'));
    EXPECT_FALSE(font.Has(U'\u0081'));
}

TEST(BitmapFont, GivesOnlyTheStrikeAskedFor)
{
    const Bytes file = MakeFnt({kA, kWide}, 'A');
    // A key is a pixel height and a weight; the same height in the other weight must not come
    // along.
    const auto bold = BitmapFontToPcf(file, std::array{StrikeKey{7, true}});
    ASSERT_EQ(bold.size(), 1u);
    EXPECT_TRUE(bold[0].bold);
    EXPECT_EQ(BitmapFontToPcf(file, std::array{StrikeKey{7, false}}).size(), 1u);
    EXPECT_TRUE(BitmapFontToPcf(file, std::array{StrikeKey{8, false}}).empty());  // the cell height is not the size
}

// The rows without the empty ones above and below, as an outline's
// picture comes.
std::vector<std::string> Inked(std::vector<std::string> rows)
{
    // Only rows are trimmed, not columns. FreeType's picture of an outline is tight sideways as
    // well, which still agrees with the tests because kA and kWide have ink in their first and
    // last columns.
    const auto blank = [](const std::string &row) { return row.find('#') == std::string::npos; };
    while (!rows.empty() && blank(rows.front()))
        rows.erase(rows.begin());
    while (!rows.empty() && blank(rows.back()))
        rows.pop_back();
    // For kA this leaves six of eight rows; a picture without ink ends as an empty list.
    return rows;
}

// Turns each pixel into a block of two by two: the row "#." becomes "##..", written twice.
std::vector<std::string> Doubled(const std::vector<std::string> &rows)
{
    std::vector<std::string> doubled;
    for (const std::string &row : rows) {
        std::string wide;
        for (const char pixel : row)
            wide += std::string(2, pixel);
        doubled.push_back(wide);
        doubled.push_back(wide);
    }
    return doubled;
}

TEST(BitmapFont, SquaresDrawTheStrikeEnlargedPixelForPixel)
{
    const auto fonts = keskor::platform::BitmapFontToSquares(
        MakeFnt({kA, kWide}, 'A'), std::array{StrikeKey{7, false}, StrikeKey{7, true}}, "Tiny");
    ASSERT_EQ(fonts.size(), 2u);
    // The same two fonts are opened at 7 and at 14 pixels. Twice the strike's height is a whole
    // factor, so each square must cover exactly two by two pixels.
    const ReadBack regular(fonts[0], 7), bold(fonts[1], 7), regular2x(fonts[0], 14), bold2x(fonts[1], 14);
    ASSERT_TRUE(regular.Ok() && bold.Ok() && regular2x.Ok() && bold2x.Ok());
    EXPECT_EQ(regular.Format(), "TrueType");
    // The family is the name passed in followed by the strike's pixel height.
    EXPECT_EQ(regular.Family(), "Tiny 7");
    EXPECT_FALSE(regular.Bold());
    EXPECT_TRUE(bold.Bold());
    int advance = 0;
    EXPECT_EQ(regular.Picture('A', &advance), Inked(kA.rows));
    EXPECT_EQ(advance, 5);
    EXPECT_EQ(regular.Picture('B'), Inked(kWide.rows));
    EXPECT_EQ(regular2x.Picture('A', &advance), Doubled(Inked(kA.rows)));
    EXPECT_EQ(advance, 10);
    EXPECT_EQ(regular2x.Picture('B'), Doubled(Inked(kWide.rows)));
    EXPECT_EQ(bold2x.Picture('A', &advance), Doubled(bold.Picture('A')));
    // The bold advance is 6 at the strike's own size, one more than the regular 5, and doubles
    // with the height.
    EXPECT_EQ(advance, 12);
}

TEST(BitmapFont, AdvancesOfOneStrike)
{
    const Bytes file = MakeFnt({kA, kWide}, 'A');
    using Advances = std::vector<std::pair<char32_t, int>>;
    // kWide is 10 pixels wide, so 'B' advances by 10 here and by 11 in bold.
    EXPECT_EQ(StrikeAdvances(file, {7, false}), (Advances{{U'A', 5}, {U'B', kWide.Width()}}));
    EXPECT_EQ(StrikeAdvances(file, {7, true}), (Advances{{U'A', 6}, {U'B', kWide.Width() + 1}}));
    // Height 8 is the cell with its leading, and no strike goes by that size.
    EXPECT_TRUE(StrikeAdvances(file, {8, false}).empty());
    EXPECT_TRUE(StrikeAdvances(Bytes{}, {7, false}).empty());
}

TEST(BitmapFont, RefusesWhatIsNotAnAnsiBitmapFont)
{
    const Bytes good = MakeFnt({kA, kWide}, 'A');
    // Shows that the unchanged font is accepted, so the refusals below come from what each case
    // alters.
    ASSERT_FALSE(BitmapFontToPcf(good).empty());
    struct Case {
        const char *what;
        Bytes bytes;
    };
    const std::string text = "STARTFONT 2.1\nnot really\n";
    const std::vector<Case> cases{
        {"nothing", {}},
        {"text", Bytes(text.begin(), text.end())},
        {"a symbol font (another code page)", MakeFnt({kA, kWide}, 'A', 2)},
        {"the header alone", Bytes(good.begin(), good.begin() + 118)},
        {"a wrong version",
         [&] {
             Bytes b = good;
             // The version is stored low byte first, so 0x0200 turns into 0x0500.
             b[1] = 0x05;
             return b;
         }()},
    };
    for (const Case &c : cases)
        EXPECT_TRUE(BitmapFontToPcf(c.bytes).empty()) << c.what;
}

TEST(BitmapFont, EveryCutOfAFontIsHandled)
{
    // Whatever a cut file gives must read back as the PCF font it claims to be.
    const Bytes file = MakeFnt({kA, kWide}, 'A');
    // Runs from no bytes at all up to and including the whole file; the first length that fails is
    // printed and ends the test.
    for (std::size_t size = 0; size <= file.size(); ++size)
        ASSERT_EQ(BitmapFontFuzzBody(file.data(), size), 0) << size;
}

TEST(FontFile, ReadsOnlyRegularFiles)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "keskor-font-file-test";
    // A pipe left by an interrupted run would make the mkfifo below fail.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const Bytes font = MakeFnt({kA, kWide}, 'A');
    {
        // The inner block closes the stream, so the bytes are written out before the file is read
        // back.
        std::ofstream out(dir / "tiny.fnt", std::ios::binary);
        out.write(reinterpret_cast<const char *>(font.data()), static_cast<std::streamsize>(font.size()));
    }
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);  // would block a plain read forever

    EXPECT_EQ(ReadFontFile((dir / "tiny.fnt").string()), font);
    EXPECT_TRUE(ReadFontFile((dir / "missing.fon").string()).empty());
    EXPECT_TRUE(ReadFontFile(dir.string()).empty());
    EXPECT_TRUE(ReadFontFile((dir / "pipe").string()).empty());
    std::filesystem::remove_all(dir);
}

TEST(FontFile, TheInstalledWindowFont)
{
    const Bytes file = ReadFontFile("/usr/share/wine/fonts/sserife.fon");
    if (file.empty())
        GTEST_SKIP() << "fonts-wine is not installed";
    const auto fonts = BitmapFontToPcf(file);
    std::vector<std::pair<int, bool>> strikes;
    for (const PcfFont &font : fonts) {
        strikes.emplace_back(font.pixelHeight, font.bold);
        const ReadBack back(font);
        ASSERT_TRUE(back.Ok()) << font.pixelHeight;
        EXPECT_EQ(back.Family(), "MS Sans Serif");
        // Looping over a string literal also visits its terminating zero, which is why code 0 is
        // let through.
        for (const char32_t code : U"Side A = 1,5 \u00B0 \u20AC")
            EXPECT_TRUE(code == 0 || back.Has(code)) << font.pixelHeight << " U+" << std::hex << unsigned(code);
    }
    // The order is checked too: rising heights, and within each height the regular weight before
    // the bold one.
    EXPECT_EQ(strikes, (std::vector<std::pair<int, bool>>{
                           {11, false}, {11, true}, {13, false}, {13, true}, {16, false}, {16, true}}));
}

TEST(BitmapFontFuzzCorpus, ReplaysEverySavedInput)
{
    int replayed = 0;
    for (const auto &entry : std::filesystem::directory_iterator(KESKOR_FONTS_FUZZ_CORPUS)) {
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra parentheses around the first argument keep the line from being parsed as a
        // function declaration.
        const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(BitmapFontFuzzBody(bytes.data(), bytes.size()), 0) << entry.path();
        ++replayed;
    }
    // Without this an empty corpus folder would pass with nothing tested.
    EXPECT_GT(replayed, 0);
}

}  // namespace
