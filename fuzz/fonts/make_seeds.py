#!/usr/bin/env python3
# Writes the seed inputs in corpus/: tiny Windows bitmap fonts (FNT 2.0)
# made here, one that converts and a few that must be refused.
import os, struct

def make_fnt(glyphs, first, charset=0, height=8, ascent=7, leading=1, weight=400, face=b"Tiny Sans"):
    """glyphs: (width, rows) pairs; each row an int of `width` bits, leftmost pixel highest."""
    last = first + len(glyphs) - 1
    base = 118 + (len(glyphs) + 1) * 4
    bitmaps, entries = b"", []
    for width, rows in glyphs:
        entries.append((width, base + len(bitmaps)))
        columns = (width + 7) // 8
        for column in range(columns):  # stored column by column, 8 pixels wide
            for row in rows:
                bits = row << (columns * 8 - width)
                bitmaps += bytes([(bits >> (8 * (columns - 1 - column))) & 0xFF])
    entries.append((0, base + len(bitmaps)))
    face_offset = base + len(bitmaps)
    widest = max(width for width, _ in glyphs)
    header = struct.pack("<HI60sHHHHHHHBBBHBHHBHHBBBBHIIIIB",
        0x200, face_offset + len(face) + 1, b"seed", 0, 6, 96, 96, ascent, leading, 0, 0, 0, 0, weight, charset,
        0, height, 0x20, widest, widest, first, last, 0, 0, 0, 0, face_offset, 0, 0, 0)
    return header + b"".join(struct.pack("<HH", w, o) for w, o in entries) + bitmaps + face + b"\0"

A = (5, [0b00000, 0b00100, 0b01010, 0b10001, 0b11111, 0b10001, 0b10001, 0b00000])
WIDE = (10, [0b1111111111, 0b1000000001, 0, 0, 0, 0, 0b1000000001, 0b1111111111])
here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
seeds = {
    "two_glyphs.fnt": make_fnt([A, WIDE], 0x41),
    "euro_at_0x80.fnt": make_fnt([A, A], 0x80),
    "symbol_charset.fnt": make_fnt([A, WIDE], 0x41, charset=2),
    "cut_short.fnt": make_fnt([A, WIDE], 0x41)[:130],
}
for name, data in seeds.items():
    with open(os.path.join(here, name), "wb") as out:
        out.write(data)
