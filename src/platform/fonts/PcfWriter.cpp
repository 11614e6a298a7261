/*
 * Serialises a bitmap strike into the bytes of a PCF font. ToPcf first turns away strikes that
 * 16-bit glyph indices and codes cannot hold, then has a function per table build its bytes, and
 * last writes the signature, the directory and the tables. Each table opens with the format word
 * that its directory entry repeats. The metrics, bitmaps and encodings tables refer to a glyph by
 * its position in the strike's glyph vector, so they must agree on that order.
 */
#include "platform/fonts/PcfWriter.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

namespace keskor::platform {

namespace {

// Table types.
constexpr std::uint32_t kProperties = 1u << 0;
constexpr std::uint32_t kAccelerators = 1u << 1;
constexpr std::uint32_t kMetrics = 1u << 2;
constexpr std::uint32_t kBitmaps = 1u << 3;
constexpr std::uint32_t kEncodings = 1u << 5;
constexpr std::uint32_t kBdfAccelerators = 1u << 8;

// Every table: numbers least significant byte first, bitmap bits most
// significant first, glyph rows padded to whole bytes.
constexpr std::uint32_t kFormat = 1u << 3;

// Fills the encoding slots of codes that have no glyph. ToPcf keeps the glyph count below this
// value, so no real index can equal it.
constexpr std::uint16_t kNoGlyph = 0xFFFF;

class Bytes {
public:
    void U8(unsigned value) { data_.push_back(static_cast<unsigned char>(value)); }
    void U16(unsigned value)
    {
        U8(value & 0xFF);
        U8((value >> 8) & 0xFF);
    }
    // Goes through the signed 16-bit type to keep the two's complement pattern: -2 is written as
    // FE FF. Values must fit in 16 bits.
    void I16(int value) { U16(static_cast<unsigned>(static_cast<std::uint16_t>(static_cast<std::int16_t>(value)))); }
    void U32(std::uint32_t value)
    {
        U16(value & 0xFFFF);
        U16(value >> 16);
    }
    void I32(int value) { U32(static_cast<std::uint32_t>(value)); }
    void Append(const std::vector<unsigned char> &more) { data_.insert(data_.end(), more.begin(), more.end()); }
    void PadTo4()
    {
        while (data_.size() % 4 != 0)
            U8(0);
    }
    std::size_t Size() const { return data_.size(); }
    // Moves the buffer out, so this is the last call on the object.
    std::vector<unsigned char> Take() { return std::move(data_); }

private:
    std::vector<unsigned char> data_;
};

struct Bounds {
    int left = 0, right = 0, width = 0, ascent = 0, descent = 0;
};

// Turns a bitmap's box into distances from the pen position and baseline, with descent positive
// downwards. For left 1, width 5, rows 9 and bottom -2, right is 6, ascent 7 and descent 2.
Bounds BoundsOf(const BitmapGlyph &glyph)
{
    return {glyph.left, glyph.left + glyph.width, glyph.advance, glyph.bottom + glyph.rows, -glyph.bottom};
}

void WriteMetric(Bytes &out, const Bounds &bounds)
{
    out.I16(bounds.left);
    out.I16(bounds.right);
    out.I16(bounds.width);
    out.I16(bounds.ascent);
    out.I16(bounds.descent);
    out.U16(0);  // attributes
}

std::vector<unsigned char> PropertiesTable(const BitmapStrike &strike)
{
    // Pixels at 96 per inch to points at 72 per inch, rounded to nearest by adding half the
    // divisor: 13 pixels give 984 / 96 = 10.
    const int points = (strike.pixelHeight * 72 + 48) / 96;
    const std::pair<const char *, std::string> strings[] = {
        {"FAMILY_NAME", strike.family},
        {"WEIGHT_NAME", strike.bold ? "Bold" : "Medium"},
        {"SLANT", strike.italic ? "I" : "R"},
        {"SETWIDTH_NAME", "Normal"},
        {"SPACING", "P"},
        {"CHARSET_REGISTRY", "ISO10646"},
        {"CHARSET_ENCODING", "1"},
    };
    const std::pair<const char *, int> numbers[] = {
        {"PIXEL_SIZE", strike.pixelHeight},
        {"POINT_SIZE", points * 10},
        {"RESOLUTION_X", 96},
        {"RESOLUTION_Y", 96},
        {"FONT_ASCENT", strike.ascent},
        {"FONT_DESCENT", strike.cellHeight - strike.ascent},
        {"DEFAULT_CHAR", static_cast<int>(strike.defaultChar)},
    };
    std::string pool;
    // Appends the text with a terminating zero and returns the offset where it starts. Entries
    // hold these offsets, so the pool can only be written once they are all done.
    const auto intern = [&pool](const std::string &text) {
        const int at = static_cast<int>(pool.size());
        pool += text;
        pool += '\0';
        return at;
    };

    Bytes out;
    out.U32(kFormat);
    const int count = static_cast<int>(std::size(strings) + std::size(numbers));
    out.I32(count);
    for (const auto &[name, value] : strings) {
        out.I32(intern(name));
        // 1 marks the value as an offset into the string pool; the 0 in the loop below marks it as
        // the number itself.
        out.U8(1);
        out.I32(intern(value));
    }
    for (const auto &[name, value] : numbers) {
        out.I32(intern(name));
        out.U8(0);
        out.I32(value);
    }
    // An entry takes 9 bytes, one more than a multiple of 4, so the remainder of the count is also
    // the remainder of the bytes: 14 entries make 126 bytes and need 2 more.
    if (count % 4 != 0) {
        for (int i = count % 4; i < 4; ++i)
            out.U8(0);
    }
    out.I32(static_cast<int>(pool.size()));
    for (const char c : pool)
        out.U8(static_cast<unsigned char>(c));
    return out.Take();
}

std::vector<unsigned char> AcceleratorsTable(const BitmapStrike &strike)
{
    Bounds least{}, most{};
    int overlap = 0;  // the most ink past a glyph's advance
    bool first = true;
    for (const BitmapGlyph &glyph : strike.glyphs) {
        const Bounds b = BoundsOf(glyph);
        overlap = std::max(overlap, b.right - b.width);
        // The first glyph seeds both extremes; starting from the zeros would give a least ascent
        // of 0 even where each glyph rises above the baseline.
        if (first) {
            least = most = b;
            first = false;
            continue;
        }
        least = {std::min(least.left, b.left), std::min(least.right, b.right), std::min(least.width, b.width),
                 std::min(least.ascent, b.ascent), std::min(least.descent, b.descent)};
        most = {std::max(most.left, b.left), std::max(most.right, b.right), std::max(most.width, b.width),
                std::max(most.ascent, b.ascent), std::max(most.descent, b.descent)};
    }
    Bytes out;
    out.U32(kFormat);
    out.U8(0);                                  // noOverlap
    out.U8(0);                                  // constantMetrics
    out.U8(0);                                  // terminalFont
    out.U8(least.width == most.width ? 1 : 0);  // constantWidth
    out.U8(0);                                  // inkInside
    out.U8(0);                                  // inkMetrics
    out.U8(0);                                  // drawDirection: left to right
    out.U8(0);
    out.I32(strike.ascent);
    out.I32(strike.cellHeight - strike.ascent);
    out.I32(overlap);
    WriteMetric(out, least);
    WriteMetric(out, most);
    return out.Take();
}

std::vector<unsigned char> MetricsTable(const BitmapStrike &strike)
{
    Bytes out;
    out.U32(kFormat);
    out.I32(static_cast<int>(strike.glyphs.size()));
    for (const BitmapGlyph &glyph : strike.glyphs)
        WriteMetric(out, BoundsOf(glyph));
    return out.Take();
}

std::vector<unsigned char> BitmapsTable(const BitmapStrike &strike)
{
    std::vector<unsigned char> data;
    std::vector<int> offsets;
    for (const BitmapGlyph &glyph : strike.glyphs) {
        // A glyph starts where the one before it ended, with no padding between them, since rows
        // are already whole bytes.
        offsets.push_back(static_cast<int>(data.size()));
        data.insert(data.end(), glyph.bits.begin(), glyph.bits.end());
    }
    Bytes out;
    out.U32(kFormat);
    out.I32(static_cast<int>(strike.glyphs.size()));
    for (const int offset : offsets)
        out.I32(offset);
    // The data's size for each row padding (1, 2, 4, 8 bytes); only the
    // first is present.
    out.I32(static_cast<int>(data.size()));
    for (int i = 0; i < 3; ++i)
        out.I32(0);
    out.Append(data);
    return out.Take();
}

std::vector<unsigned char> EncodingsTable(const BitmapStrike &strike)
{
    char32_t lowest = strike.glyphs.front().code, highest = lowest;
    for (const BitmapGlyph &glyph : strike.glyphs) {
        lowest = std::min(lowest, glyph.code);
        highest = std::max(highest, glyph.code);
    }
    // Two-byte codes: rows (first byte) of 256 columns (second byte).
    const unsigned firstRow = lowest >> 8, lastRow = highest >> 8;
    // A dense table of whole rows, so codes 0x20 to 0x17F span rows 0 and 1 and take 512 slots.
    // Code 0x141 then lands in slot 321.
    std::vector<std::uint16_t> index((lastRow - firstRow + 1) * 256, kNoGlyph);
    for (std::size_t i = 0; i < strike.glyphs.size(); ++i)
        index[strike.glyphs[i].code - firstRow * 256] = static_cast<std::uint16_t>(i);

    Bytes out;
    out.U32(kFormat);
    out.U16(0);     // first column
    out.U16(0xFF);  // last column
    out.U16(firstRow);
    out.U16(lastRow);
    out.U16(static_cast<unsigned>(strike.defaultChar) & 0xFFFF);
    for (const std::uint16_t glyph : index)
        out.U16(glyph);
    return out.Take();
}

}  // namespace

std::vector<unsigned char> ToPcf(const BitmapStrike &strike)
{
    // An empty result means the strike cannot be written. EncodingsTable relies on this check, as
    // it reads the first glyph unconditionally.
    if (strike.glyphs.empty() || strike.glyphs.size() >= kNoGlyph)
        return {};
    for (const BitmapGlyph &glyph : strike.glyphs) {
        // The encodings table has just one byte for the row and one for the column.
        if (glyph.code > 0xFFFF)
            return {};
    }
    const std::vector<unsigned char> accelerators = AcceleratorsTable(strike);
    const std::pair<std::uint32_t, std::vector<unsigned char>> tables[] = {
        {kProperties, PropertiesTable(strike)}, {kAccelerators, accelerators},        {kMetrics, MetricsTable(strike)},
        {kBitmaps, BitmapsTable(strike)},       {kEncodings, EncodingsTable(strike)}, {kBdfAccelerators, accelerators},
    };
    Bytes out;
    out.U8(1);
    out.U8('f');
    out.U8('c');
    out.U8('p');
    out.I32(static_cast<int>(std::size(tables)));
    // The signature and table count take 8 bytes and each directory entry 16, so with six tables
    // the first one starts at 104.
    std::size_t offset = 8 + 16 * std::size(tables);
    for (const auto &[type, table] : tables) {
        out.U32(type);
        out.U32(kFormat);
        out.I32(static_cast<int>(table.size()));
        out.I32(static_cast<int>(offset));
        // Rounds up just as PadTo4 does below, while the entry keeps the unpadded size. PadTo4
        // goes by the length of the whole output, which matches because the first offset is itself
        // a multiple of 4.
        offset += (table.size() + 3) / 4 * 4;
    }
    for (const auto &[type, table] : tables) {
        out.Append(table);
        out.PadTo4();
    }
    return out.Take();
}

}  // namespace keskor::platform
