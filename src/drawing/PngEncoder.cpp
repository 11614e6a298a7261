/*
 * Encodes 32-bit pixels as an RGB PNG held in a string. EncodePng checks the dimensions, unpacks
 * the pixels into scanlines, has Deflate compress them as one block and frames the parts with
 * AppendChunk. Unusable input and compression failures end in exceptions, so a caller never
 * receives a partial picture.
 */
#include "drawing/PngEncoder.h"

#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <zlib.h>

namespace keskor::drawing {

namespace {

void AppendBigEndian(std::string &out, std::uint32_t value)
{
    // Shifting puts the highest byte first whatever the host's byte order: 0x01020304 is written
    // as 01 02 03 04.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFFu));
}

void AppendChunk(std::string &out, const char (&type)[5], std::string_view data)
{
    if (data.size() > 0x7FFFFFFFu)
        throw std::invalid_argument("EncodePng: the picture is too large for one PNG chunk");
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeStart = out.size();
    out.append(type, 4);
    out.append(data);
    // The checksum covers the type and the data but not the length. The view is taken after both
    // appends, since an append may move the string's buffer.
    const auto typed = std::string_view(out).substr(typeStart);
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32_z(crc, reinterpret_cast<const Bytef *>(typed.data()), typed.size());
    AppendBigEndian(out, static_cast<std::uint32_t>(crc));
}

std::string Deflate(const std::vector<unsigned char> &data)
{
    // zlib counts in uLong, which is 32 bits on Windows.
    if (data.size() > std::numeric_limits<uLong>::max() / 2)
        throw std::invalid_argument("EncodePng: the picture is too large to compress");
    // compressBound gives the worst case, slightly more than the input; the limit above leaves
    // room for that in uLong. compress2 then replaces size with the length actually written, and
    // the resize cuts off the rest.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string compressed(size, '\0');
    if (compress2(reinterpret_cast<Bytef *>(compressed.data()), &size, data.data(), static_cast<uLong>(data.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("EncodePng: the picture could not be compressed");
    compressed.resize(size);
    return compressed;
}

}  // namespace

std::string EncodePng(int width, int height, std::span<const std::uint32_t> pixels)
{
    // PNG caps each side at 2^31 - 1; the rows must fit in memory here too.
    if (width <= 0 || height <= 0 ||
        static_cast<std::size_t>(width) >
            std::numeric_limits<std::size_t>::max() / 4 / static_cast<std::size_t>(height))
        throw std::invalid_argument("EncodePng: no picture of that size");
    // The check above keeps 4 * columns * rows within size_t. That also covers the 1 + 3 * columns
    // bytes of each row, because columns is at least 1.
    const auto columns = static_cast<std::size_t>(width);
    const auto rows = static_cast<std::size_t>(height);
    if (pixels.size() != columns * rows)
        throw std::invalid_argument("EncodePng: the pixels do not fill the picture");

    // Each row: filter type 0 (none), then red, green, blue.
    const std::size_t rowBytes = 1 + 3 * columns;
    std::vector<unsigned char> scanlines;
    scanlines.reserve(rowBytes * rows);
    for (std::size_t y = 0; y < rows; ++y) {
        scanlines.push_back(0);
        for (std::size_t x = 0; x < columns; ++x) {
            // The top byte is ignored: 0x00FF8000 gives FF, 80, 00.
            const std::uint32_t pixel = pixels[y * columns + x];
            scanlines.push_back(static_cast<unsigned char>((pixel >> 16) & 0xFFu));
            scanlines.push_back(static_cast<unsigned char>((pixel >> 8) & 0xFFu));
            scanlines.push_back(static_cast<unsigned char>(pixel & 0xFFu));
        }
    }

    std::string header;
    AppendBigEndian(header, static_cast<std::uint32_t>(width));
    AppendBigEndian(header, static_cast<std::uint32_t>(height));
    // The explicit length is needed because the zero bytes would otherwise end the literal early.
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, adaptive filters, no interlace

    const std::string compressed = Deflate(scanlines);

    std::string png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", compressed);
    AppendChunk(png, "IEND", {});
    return png;
}

}  // namespace keskor::drawing
