/*
 * Builds a complete TrueType file in memory from a bitmap strike, one rectangle for each
 * horizontal run of ink. ToSquareOutlineFont has Squares trace the glyphs, takes bounds and maxima
 * from the outlines, and serialises the tables into big-endian buffers kept in a map by tag. The
 * outlines and advances share one index, the glyph number, and loca, hmtx and cmap all rely on it.
 * The directory comes after the tables because it needs their final sizes and checksums, and the
 * adjustment in head comes last because it covers the whole file.
 */
#include "platform/fonts/SquareOutlineWriter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <utility>

namespace keskor::platform {

namespace {

// Font units to one pixel of the strike.
constexpr int kUnitsPerPixel = 64;

// A glyph's points are counted in 16 bits, four to a run of ink.
constexpr std::size_t kMostRuns = 0xFFFF / 4;

// Big-endian, as TrueType keeps its numbers.
class Bytes {
public:
    void U8(unsigned value) { data_.push_back(static_cast<unsigned char>(value)); }
    void U16(unsigned value)
    {
        U8((value >> 8) & 0xFF);
        U8(value & 0xFF);
    }
    // The casts keep the two's complement bits, so -64 is written as FF C0. A value outside the
    // signed 16-bit range would lose its high bits without notice.
    void I16(int value) { U16(static_cast<std::uint16_t>(static_cast<std::int16_t>(value))); }
    void U32(std::uint32_t value)
    {
        U16(value >> 16);
        U16(value & 0xFFFF);
    }
    void Append(const std::vector<unsigned char> &more) { data_.insert(data_.end(), more.begin(), more.end()); }
    // Alignment counts from the start of this buffer, so it holds in the file only if the buffer
    // itself lands on a multiple of four.
    void PadTo4()
    {
        while (data_.size() % 4 != 0)
            U8(0);
    }
    std::size_t Size() const { return data_.size(); }
    const std::vector<unsigned char> &Data() const { return data_; }
    std::vector<unsigned char> &Data() { return data_; }

private:
    std::vector<unsigned char> data_;
};

// Sums the table as big-endian 32-bit words, modulo 2^32. Bytes past the end count as zero, so a
// table gives the same sum with or without its padding: 01 02 03 04 05 gives 0x01020304 +
// 0x05000000 = 0x06020304.
std::uint32_t Checksum(const std::vector<unsigned char> &table)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < table.size(); i += 4) {
        std::uint32_t word = 0;
        for (std::size_t j = 0; j < 4; ++j)
            word = (word << 8) | (i + j < table.size() ? table[i + j] : 0u);
        sum += word;
    }
    return sum;
}

struct Box {
    int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// A glyph's outline: one rectangle per horizontal run of ink in a row,
// clockwise (TrueType's filled direction), in font units.
struct Outline {
    std::vector<std::array<int, 4>> runs;  // left, bottom, right, top
    Box box;
};

// Runs are not merged between rows, so a vertical stroke ten pixels high becomes ten rectangles.
Outline Squares(const BitmapGlyph &glyph)
{
    Outline outline;
    const int bytes = glyph.RowBytes();
    for (int row = 0; row < glyph.rows; ++row) {
        // Rows are stored from the top down while font coordinates rise. With 8 rows and a bottom
        // of -2, row 0 lies at 5 and row 7 at -2.
        const int bottom = glyph.bottom + glyph.rows - 1 - row;
        int start = -1;
        // Goes one step past the last pixel, where ink is false, so that a run touching the right
        // edge is closed too. The width test comes first and keeps that step from reading a bit.
        for (int x = 0; x <= glyph.width; ++x) {
            // The leftmost pixel is the highest bit of its byte: x = 10 tests mask 0x20 in the
            // row's second byte.
            const bool ink = x < glyph.width &&
                             (glyph.bits[static_cast<std::size_t>(row * bytes + x / 8)] & (0x80u >> (x % 8))) != 0;
            if (ink && start < 0)
                start = x;
            if (!ink && start >= 0) {
                // Here x is the first blank pixel, so the right edge is exclusive. With left 1, a
                // run from 2 up to 5 spans 192 to 384 units.
                outline.runs.push_back({(glyph.left + start) * kUnitsPerPixel, bottom * kUnitsPerPixel,
                                        (glyph.left + x) * kUnitsPerPixel, (bottom + 1) * kUnitsPerPixel});
                start = -1;
            }
        }
    }
    if (!outline.runs.empty()) {
        // Starts from the first run instead of zeros, otherwise a glyph lying wholly right of the
        // origin would have its box stretched back to 0.
        outline.box = {outline.runs[0][0], outline.runs[0][1], outline.runs[0][2], outline.runs[0][3]};
        for (const auto &[left, bottom, right, top] : outline.runs)
            outline.box = {std::min(outline.box.xMin, left), std::min(outline.box.yMin, bottom),
                           std::max(outline.box.xMax, right), std::max(outline.box.yMax, top)};
    }
    return outline;
}

std::vector<unsigned char> GlyphData(const Outline &outline)
{
    Bytes out;
    // No bytes at all, not even a header: two equal offsets in loca are how TrueType marks a glyph
    // without an outline.
    if (outline.runs.empty())
        return {};
    out.I16(static_cast<int>(outline.runs.size()));
    out.I16(outline.box.xMin);
    out.I16(outline.box.yMin);
    out.I16(outline.box.xMax);
    out.I16(outline.box.yMax);
    // The end points are inclusive indices: 3, 7, 11 and so on.
    for (std::size_t i = 0; i < outline.runs.size(); ++i)
        out.U16(static_cast<unsigned>(i * 4 + 3));  // end point of each contour
    out.U16(0);                                     // no instructions
    const std::size_t points = outline.runs.size() * 4;
    // With the short, same and repeat bits clear, each point has its own flag and takes two full
    // bytes for x and two for y.
    for (std::size_t i = 0; i < points; ++i)
        out.U8(0x01);  // on the curve; coordinates as 16-bit deltas
    // Clockwise: bottom left, top left, top right, bottom right.
    std::vector<std::pair<int, int>> corners;
    for (const auto &[left, bottom, right, top] : outline.runs) {
        corners.insert(corners.end(), {{left, bottom}, {left, top}, {right, top}, {right, bottom}});
    }
    // All x deltas come before all y deltas. They run on across contours, so previous is not reset
    // between rectangles: squares at 0 to 64 and 128 to 192 give 0, 0, 64, 0, then 64, 0, 64, 0.
    int previous = 0;
    for (const auto &corner : corners) {
        out.I16(corner.first - previous);
        previous = corner.first;
    }
    previous = 0;
    for (const auto &corner : corners) {
        out.I16(corner.second - previous);
        previous = corner.second;
    }
    return out.Data();
}

// Adds one 12-byte record and the text it points to. The offset is the size of strings before the
// text goes in, so the record must be written first. The length is in bytes, two for each
// character.
void NameRecord(Bytes &records, Bytes &strings, unsigned id, const std::string &text)
{
    records.U16(3);  // Windows
    records.U16(1);  // Unicode BMP
    records.U16(0x409);
    records.U16(id);
    records.U16(static_cast<unsigned>(text.size() * 2));
    records.U16(static_cast<unsigned>(strings.Size()));
    for (const char c : text)
        strings.U16(static_cast<unsigned char>(c));
}

}  // namespace

// Glyph i of the strike becomes glyph i + 1 of the font. Codes are written to cmap in the strike's
// own order, and format 4 needs them rising, so the strike must come sorted by code.
std::vector<unsigned char> ToSquareOutlineFont(const BitmapStrike &strike, const std::string &family)
{
    if (strike.glyphs.empty() || strike.pixelHeight <= 0 ||
        std::any_of(strike.glyphs.begin(), strike.glyphs.end(), [](const BitmapGlyph &g) { return g.code > 0xFFFF; }))
        return {};
    const int unitsPerEm = strike.pixelHeight * kUnitsPerPixel;
    const int ascent = strike.ascent * kUnitsPerPixel;
    // Kept as a positive distance below the baseline. With a cell height of 16 and an ascent of 12
    // it is 256; hhea and the typographic field of OS/2 take it negated, the Windows field as it
    // is.
    const int descent = (strike.cellHeight - strike.ascent) * kUnitsPerPixel;

    // Glyph 0 is the missing glyph, empty; then the strike's, in code order.
    std::vector<Outline> outlines(1);
    // The missing glyph takes the advance of the strike's first glyph.
    std::vector<int> advances{strike.glyphs.empty() ? 0 : strike.glyphs[0].advance * kUnitsPerPixel};
    for (const BitmapGlyph &glyph : strike.glyphs) {
        outlines.push_back(Squares(glyph));
        advances.push_back(glyph.advance * kUnitsPerPixel);
        // At the limit of 16383 runs there are 65532 points and the last index is 65531, which
        // still fits the 16-bit end points.
        if (outlines.back().runs.size() > kMostRuns)
            return {};
    }
    // Starting from zeros, the font's box takes in the origin as well as the outlines.
    Box all{};
    int maxPoints = 0, maxContours = 0, widest = 0;
    for (const Outline &o : outlines) {
        if (o.runs.empty())
            continue;
        all = {std::min(all.xMin, o.box.xMin), std::min(all.yMin, o.box.yMin), std::max(all.xMax, o.box.xMax),
               std::max(all.yMax, o.box.yMax)};
        maxContours = std::max(maxContours, static_cast<int>(o.runs.size()));
        maxPoints = std::max(maxPoints, static_cast<int>(o.runs.size()) * 4);
    }
    for (const int advance : advances)
        widest = std::max(widest, advance);
    const auto glyphs = static_cast<unsigned>(outlines.size());

    std::map<std::string, std::vector<unsigned char>> tables;
    {
        Bytes glyf, loca;
        for (const Outline &o : outlines) {
            // Noted before the glyph is appended, so it is where the glyph begins. The padding
            // below keeps the next start on a multiple of four.
            loca.U32(static_cast<std::uint32_t>(glyf.Size()));
            glyf.Append(GlyphData(o));
            glyf.PadTo4();
        }
        // One entry more than there are glyphs, since a reader finds a glyph's length as the next
        // offset minus its own.
        loca.U32(static_cast<std::uint32_t>(glyf.Size()));
        tables["glyf"] = glyf.Data();
        tables["loca"] = loca.Data();
    }
    {
        Bytes head;
        head.U32(0x00010000);
        head.U32(0x00010000);  // font revision
        head.U32(0);           // checksum adjustment, set last
        head.U32(0x5F0F3CF5);
        head.U16(0x000B);  // baseline at y 0, left side bearing at x 0, integer scaling
        // A strike 16 pixels high gives 1024 units to the em, so at size 32 each strike pixel
        // covers exactly two by two.
        head.U16(static_cast<unsigned>(unitsPerEm));
        for (int i = 0; i < 4; ++i)
            head.U32(0);  // created and modified: none
        head.I16(all.xMin);
        head.I16(all.yMin);
        head.I16(all.xMax);
        head.I16(all.yMax);
        head.U16(strike.bold ? 1 : 0);  // macStyle
        head.U16(strike.pixelHeight);   // smallest readable size
        head.I16(2);
        head.I16(1);  // long offsets in loca
        head.I16(0);
        tables["head"] = head.Data();
    }
    {
        Bytes hhea;
        hhea.U32(0x00010000);
        hhea.I16(ascent);
        hhea.I16(-descent);
        hhea.I16(0);
        hhea.U16(static_cast<unsigned>(widest));
        hhea.I16(all.xMin);
        hhea.I16(0);
        hhea.I16(all.xMax);
        hhea.I16(1);
        hhea.I16(0);
        hhea.I16(0);
        for (int i = 0; i < 4; ++i)
            hhea.I16(0);
        hhea.I16(0);
        // The number of full entries in hmtx. It equals the glyph count, so hmtx needs no
        // shortened tail of bearings alone.
        hhea.U16(glyphs);
        tables["hhea"] = hhea.Data();
    }
    {
        Bytes hmtx;
        for (unsigned i = 0; i < glyphs; ++i) {
            hmtx.U16(static_cast<unsigned>(advances[i]));
            // The bearing must equal the outline's xMin, because the flags in head promise a left
            // side bearing point at x 0.
            hmtx.I16(outlines[i].runs.empty() ? 0 : outlines[i].box.xMin);
        }
        tables["hmtx"] = hmtx.Data();
    }
    {
        Bytes maxp;
        maxp.U32(0x00010000);
        maxp.U16(glyphs);
        maxp.U16(static_cast<unsigned>(maxPoints));
        maxp.U16(static_cast<unsigned>(maxContours));
        maxp.U16(0);
        maxp.U16(0);
        maxp.U16(1);  // zones
        for (int i = 0; i < 8; ++i)
            maxp.U16(0);
        tables["maxp"] = maxp.Data();
    }
    {
        // Format 4: one segment per code, then the closing 0xFFFF.
        Bytes sub;
        const unsigned segments = glyphs;  // the strike's codes and the closing one
        std::vector<unsigned> codes;
        for (const BitmapGlyph &glyph : strike.glyphs)
            codes.push_back(static_cast<unsigned>(glyph.code));
        // The largest power of two not above the segment count, for readers that search by
        // halving. For 96 segments it is 64 with log2 6, and the fields become 128, 6 and 192 -
        // 128 = 64.
        unsigned power = 1, log2 = 0;
        while (power * 2 <= segments) {
            power *= 2;
            ++log2;
        }
        sub.U16(4);
        // Sixteen bytes of fixed fields plus four arrays of two bytes per segment: 784 for 96
        // segments.
        sub.U16(static_cast<unsigned>(16 + segments * 8));
        sub.U16(0);
        sub.U16(segments * 2);
        sub.U16(power * 2);
        sub.U16(log2);
        sub.U16(segments * 2 - power * 2);
        // End codes, a zero word, then start codes. Both lists are the same because each segment
        // covers a single code.
        for (const unsigned code : codes)
            sub.U16(code);
        sub.U16(0xFFFF);
        sub.U16(0);
        for (const unsigned code : codes)
            sub.U16(code);
        sub.U16(0xFFFF);
        // Readers add the delta modulo 65536. If the first glyph's code is 0x41, the delta is 1 -
        // 65, stored as 0xFFC0, and 0x41 + 0xFFC0 wraps to glyph 1.
        for (std::size_t i = 0; i < codes.size(); ++i)
            sub.U16((static_cast<unsigned>(i + 1) - codes[i]) & 0xFFFF);  // delta to its glyph
        // The closing segment's delta: 0xFFFF + 1 wraps to 0, the missing glyph.
        sub.U16(1);
        // Zero range offsets make readers use the deltas alone, so no glyph array follows.
        for (unsigned i = 0; i < segments; ++i)
            sub.U16(0);
        Bytes cmap;
        cmap.U16(0);
        cmap.U16(1);
        cmap.U16(3);
        cmap.U16(1);
        cmap.U32(12);
        cmap.Append(sub.Data());
        tables["cmap"] = cmap.Data();
    }
    {
        const std::string style = strike.bold ? "Bold" : "Regular";
        // PostScript names may not contain spaces: "My Font" in bold becomes "MyFont-Bold".
        std::string postscript;
        for (const char c : family + "-" + style) {
            if (c != ' ')
                postscript.push_back(c);
        }
        Bytes records, strings;
        // The ids must stay in rising order, as name records are sorted.
        const std::pair<unsigned, std::string> names[] = {
            {1, family}, {2, style}, {4, family + " " + style}, {6, postscript}};
        for (const auto &[id, text] : names)
            NameRecord(records, strings, id, text);
        Bytes name;
        name.U16(0);
        name.U16(4);
        // Where the text begins: the 6-byte header and four 12-byte records make 54.
        name.U16(static_cast<unsigned>(6 + records.Size()));
        name.Append(records.Data());
        name.Append(strings.Data());
        tables["name"] = name.Data();
    }
    {
        Bytes os2;
        os2.U16(1);
        os2.I16(widest / 2);               // average width, roughly
        os2.U16(strike.bold ? 700 : 400);  // weight
        os2.U16(5);                        // normal width
        os2.U16(0);                        // embedding: installable
        for (int i = 0; i < 10; ++i)
            os2.I16(0);  // sub- and superscript, strikeout
        os2.I16(0);      // family class
        for (int i = 0; i < 10; ++i)
            os2.U8(0);  // panose
        os2.U32(1);     // Basic Latin
        os2.U32(0);
        os2.U32(0);
        os2.U32(0);
        os2.U32(0x4B534B52);  // vendor
        // The bold or regular bit, which has to agree with macStyle in head.
        os2.U16(strike.bold ? 0x20 : 0x40);
        os2.U16(0x20);
        os2.U16(0xFF);
        os2.I16(ascent);
        os2.I16(-descent);
        os2.I16(0);
        os2.U16(static_cast<unsigned>(ascent));
        os2.U16(static_cast<unsigned>(descent));
        os2.U32(1);  // code page 1252
        os2.U32(0);
        tables["OS/2"] = os2.Data();
    }
    {
        Bytes post;
        // Version 3 carries no glyph names, so the table ends after its fixed fields.
        post.U32(0x00030000);
        post.U32(0);
        post.I16(-kUnitsPerPixel);
        post.I16(kUnitsPerPixel);
        post.U32(0);
        for (int i = 0; i < 4; ++i)
            post.U32(0);
        tables["post"] = post.Data();
    }

    // The directory, tables in tag order (std::map keeps them so), each
    // table four-byte aligned; then the whole font's checksum into head.
    Bytes font;
    const auto count = static_cast<unsigned>(tables.size());
    // The same search fields as in cmap, here in units of 16-byte entries: ten tables give 128, 3
    // and 32.
    unsigned power = 1, log2 = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++log2;
    }
    font.U32(0x00010000);
    font.U16(count);
    font.U16(power * 16);
    font.U16(log2);
    font.U16(count * 16 - power * 16);
    std::size_t offset = 12 + count * 16;
    std::size_t headOffset = 0;
    for (const auto &[tag, table] : tables) {
        for (const char c : tag)
            font.U8(static_cast<unsigned char>(c));
        // The sum for head is taken while its adjustment is still zero, as the format asks.
        font.U32(Checksum(table));
        font.U32(static_cast<std::uint32_t>(offset));
        font.U32(static_cast<std::uint32_t>(table.size()));
        if (tag == "head")
            headOffset = offset;
        // The directory holds the true length, but the next offset allows for padding: head has 54
        // bytes and takes up 56.
        offset += (table.size() + 3) / 4 * 4;
    }
    // Must go through the map in the same order as the loop above, or the offsets just written
    // would be wrong.
    for (const auto &[tag, table] : tables) {
        font.Append(table);
        font.PadTo4();
    }
    // Chosen so that the finished file sums to 0xB1B0AFBA. The field, 8 bytes into head, has to be
    // zero while the sum is taken.
    const std::uint32_t adjustment = 0xB1B0AFBAu - Checksum(font.Data());
    for (int i = 0; i < 4; ++i)
        font.Data()[headOffset + 8 + static_cast<std::size_t>(i)] =
            static_cast<unsigned char>(adjustment >> (24 - 8 * i));
    return font.Data();
}

}  // namespace keskor::platform
