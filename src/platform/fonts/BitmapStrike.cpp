/*
 * Derives a bold strike from a regular one by copying each glyph into a bitmap one pixel wider and
 * smearing its ink one pixel to the right.
 */
#include "platform/fonts/BitmapStrike.h"

namespace keskor::platform {

BitmapStrike Emboldened(const BitmapStrike &regular)
{
    BitmapStrike bold = regular;
    bold.bold = true;
    bold.glyphs.clear();
    for (const BitmapGlyph &plain : regular.glyphs) {
        BitmapGlyph wider = plain;
        wider.width = plain.width + 1;
        wider.advance = plain.advance + 1;
        const int from = plain.RowBytes(), to = wider.RowBytes();
        wider.bits.assign(static_cast<std::size_t>(to * wider.rows), 0);
        for (int y = 0; y < wider.rows; ++y) {
            const std::uint8_t *in = plain.bits.data() + static_cast<std::ptrdiff_t>(y) * from;
            std::uint8_t *out = wider.bits.data() + static_cast<std::ptrdiff_t>(y) * to;
            // Each byte ORed with itself shifted one pixel right, carrying
            // the last pixel of the byte before.
            unsigned carry = 0;
            for (int i = 0; i < to; ++i) {
                // A width that is a multiple of 8 gains a byte per row (8 pixels take 1 byte, 9
                // take 2). The source has no such byte, so it counts as 0 and only the carry lands
                // there.
                const unsigned byte = i < from ? in[i] : 0u;
                out[i] = static_cast<std::uint8_t>(byte | (byte >> 1) | carry);
                carry = (byte & 1u) << 7;
            }
        }
        bold.glyphs.push_back(std::move(wider));
    }
    return bold;
}

}  // namespace keskor::platform
