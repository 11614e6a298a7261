#pragma once
// Tiny Windows raster fonts made in memory, for the font tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace keskor::test {

using Bytes = std::vector<unsigned char>;

// A glyph drawn as text, '#' for ink, one string per row.
struct TinyGlyph {
    std::vector<std::string> rows;
    int Width() const { return rows.empty() ? 0 : static_cast<int>(rows[0].size()); }
};

inline void Put16(Bytes &out, unsigned value)
{
    out.push_back(static_cast<unsigned char>(value & 0xFF));
    out.push_back(static_cast<unsigned char>(value >> 8));
}

inline void Put32(Bytes &out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// A Windows 3.0 (FNT 2.0) raster font whose glyphs are 8 pixels tall (the
// last row being the internal leading's worth below the baseline: ascent 7),
// character codes from `first` on.
inline Bytes MakeFnt(const std::vector<TinyGlyph> &glyphs, unsigned first, unsigned charset = 0)
{
    constexpr unsigned kHeight = 8, kAscent = 7, kLeading = 1, kHeaderSize = 118;
    const std::string face = "Tiny Sans";
    const unsigned base = kHeaderSize + static_cast<unsigned>(glyphs.size() + 1) * 4;
    Bytes bitmaps, table;
    int widest = 0;
    for (const TinyGlyph &glyph : glyphs) {
        Put16(table, static_cast<unsigned>(glyph.Width()));
        Put16(table, base + static_cast<unsigned>(bitmaps.size()));
        widest = std::max(widest, glyph.Width());
        // Stored a column of 8 pixels at a time, top to bottom.
        for (int column = 0; column < (glyph.Width() + 7) / 8; ++column) {
            for (const std::string &row : glyph.rows) {
                unsigned byte = 0;
                for (int bit = 0; bit < 8; ++bit) {
                    const std::size_t x = static_cast<std::size_t>(column * 8 + bit);
                    if (x < row.size() && row[x] == '#')
                        byte |= 0x80u >> bit;
                }
                bitmaps.push_back(static_cast<unsigned char>(byte));
            }
        }
    }
    Put16(table, 0);
    Put16(table, base + static_cast<unsigned>(bitmaps.size()));
    const unsigned faceOffset = base + static_cast<unsigned>(bitmaps.size());

    Bytes out;
    Put16(out, 0x200);                                                // version
    Put32(out, faceOffset + static_cast<unsigned>(face.size()) + 1);  // file size
    out.resize(out.size() + 60, 0);                                   // copyright
    for (const unsigned value : {0u, 6u, 96u, 96u, kAscent, kLeading, 0u})
        Put16(out, value);             // type, points, resolutions, ascent, leadings
    out.insert(out.end(), {0, 0, 0});  // italic, underline, strike-out
    Put16(out, 400);                   // weight
    out.push_back(static_cast<unsigned char>(charset));
    Put16(out, 0);  // proportional
    Put16(out, kHeight);
    out.push_back(0x20);  // pitch and family
    Put16(out, static_cast<unsigned>(widest));
    Put16(out, static_cast<unsigned>(widest));
    out.push_back(static_cast<unsigned char>(first));
    out.push_back(static_cast<unsigned char>(first + glyphs.size() - 1));
    out.insert(out.end(), {0, 0});  // default and break characters
    Put16(out, 0);                  // width bytes
    Put32(out, 0);                  // device
    Put32(out, faceOffset);
    Put32(out, 0);  // bits pointer
    Put32(out, 0);  // bits offset
    out.push_back(0);
    EXPECT_EQ(out.size(), kHeaderSize);
    out.insert(out.end(), table.begin(), table.end());
    out.insert(out.end(), bitmaps.begin(), bitmaps.end());
    out.insert(out.end(), face.begin(), face.end());
    out.push_back(0);
    return out;
}

inline const TinyGlyph kA{{".....", "..#..", ".#.#.", "#...#", "#####", "#...#", "#...#", "....."}};
inline const TinyGlyph kWide{
    {"##########", "#........#", "..........", "..........", "..........", "..........", "#........#", "##########"}};

}  // namespace keskor::test
