#include "drawing/PngEncoder.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <vector>

namespace keskor::drawing {

namespace {

std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc = 0)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> values{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit)
                c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            values[n] = c;
        }
        return values;
    }();
    crc = ~crc;
    for (const char byte : bytes)
        crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t Adler32(const std::vector<unsigned char> &bytes)
{
    constexpr std::uint32_t kModulus = 65521;
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const unsigned char byte : bytes) {
        a = (a + byte) % kModulus;
        b = (b + a) % kModulus;
    }
    return (b << 16) | a;
}

void AppendBigEndian(std::string &out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFFu));
}

void AppendChunk(std::string &out, const char (&type)[5], std::string_view data)
{
    if (data.size() > 0x7FFFFFFFu)
        throw std::invalid_argument("EncodePng: the picture is too large for one PNG chunk");
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    std::string typed(type, 4);
    typed.append(data);
    out.append(typed);
    AppendBigEndian(out, Crc32(typed));
}

// Deflate's bit order: values from their lowest bit, Huffman codes from their highest.
class BitWriter {
public:
    void Bits(std::uint32_t value, int count)
    {
        for (int bit = 0; bit < count; ++bit)
            Bit((value >> bit) & 1u);
    }
    void Code(std::uint32_t code, int length)
    {
        for (int bit = length - 1; bit >= 0; --bit)
            Bit((code >> bit) & 1u);
    }
    std::string Finish()
    {
        if (used_ > 0)
            bytes_.push_back(static_cast<char>(current_));
        return std::move(bytes_);
    }

private:
    void Bit(std::uint32_t bit)
    {
        current_ |= bit << used_;
        if (++used_ == 8) {
            bytes_.push_back(static_cast<char>(current_));
            current_ = 0;
            used_ = 0;
        }
    }

    std::string bytes_;
    std::uint32_t current_ = 0;
    int used_ = 0;
};

// The fixed literal/length code of RFC 1951, 3.2.6.
void WriteSymbol(BitWriter &out, unsigned symbol)
{
    if (symbol < 144)
        out.Code(0x30 + symbol, 8);
    else if (symbol < 256)
        out.Code(0x190 + symbol - 144, 9);
    else if (symbol < 280)
        out.Code(symbol - 256, 7);
    else
        out.Code(0xC0 + symbol - 280, 8);
}

constexpr std::array<unsigned, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                  31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<unsigned, 30> kDistanceBase = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                                    33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                                    1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr std::size_t kMinMatch = 3;
constexpr std::size_t kMaxMatch = 258;
constexpr std::size_t kWindow = 32768;

void WriteMatch(BitWriter &out, std::size_t length, std::size_t distance)
{
    std::size_t code = kLengthBase.size() - 1;
    while (kLengthBase[code] > length)
        --code;
    WriteSymbol(out, static_cast<unsigned>(257 + code));
    out.Bits(static_cast<std::uint32_t>(length - kLengthBase[code]), kLengthExtra[code]);
    std::size_t distanceCode = kDistanceBase.size() - 1;
    while (kDistanceBase[distanceCode] > distance)
        --distanceCode;
    out.Code(static_cast<std::uint32_t>(distanceCode), 5);
    out.Bits(static_cast<std::uint32_t>(distance - kDistanceBase[distanceCode]), kDistanceExtra[distanceCode]);
}

std::size_t MatchLength(const std::vector<unsigned char> &data, std::size_t at, std::size_t distance)
{
    if (distance == 0 || distance > at || distance > kWindow)
        return 0;
    const std::size_t limit = std::min(kMaxMatch, data.size() - at);
    std::size_t length = 0;
    while (length < limit && data[at + length] == data[at + length - distance])
        ++length;
    return length;
}

// One final block with the fixed codes; the only distances tried are the
// previous pixel's and the row above's.
std::string Deflate(const std::vector<unsigned char> &data, std::size_t pixelBytes, std::size_t rowBytes)
{
    BitWriter out;
    out.Bits(1, 1);  // the last block
    out.Bits(1, 2);  // fixed codes
    std::size_t at = 0;
    while (at < data.size()) {
        std::size_t bestLength = 0;
        std::size_t bestDistance = 0;
        for (const std::size_t distance : {pixelBytes, rowBytes}) {
            const std::size_t length = MatchLength(data, at, distance);
            if (length > bestLength) {
                bestLength = length;
                bestDistance = distance;
            }
        }
        if (bestLength >= kMinMatch) {
            WriteMatch(out, bestLength, bestDistance);
            at += bestLength;
        } else {
            WriteSymbol(out, data[at]);
            ++at;
        }
    }
    WriteSymbol(out, 256);  // end of block
    return out.Finish();
}

}  // namespace

std::string EncodePng(int width, int height, std::span<const std::uint32_t> pixels)
{
    // PNG caps each side at 2^31 - 1; the rows must fit in memory here too.
    if (width <= 0 || height <= 0 ||
        static_cast<std::size_t>(width) >
            std::numeric_limits<std::size_t>::max() / 4 / static_cast<std::size_t>(height))
        throw std::invalid_argument("EncodePng: no picture of that size");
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
            const std::uint32_t pixel = pixels[y * columns + x];
            scanlines.push_back(static_cast<unsigned char>((pixel >> 16) & 0xFFu));
            scanlines.push_back(static_cast<unsigned char>((pixel >> 8) & 0xFFu));
            scanlines.push_back(static_cast<unsigned char>(pixel & 0xFFu));
        }
    }

    std::string header;
    AppendBigEndian(header, static_cast<std::uint32_t>(width));
    AppendBigEndian(header, static_cast<std::uint32_t>(height));
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, adaptive filters, no interlace

    std::string compressed("\x78\x01", 2);  // zlib: deflate with a 32 KiB window, no preset dictionary
    compressed += Deflate(scanlines, 3, rowBytes);
    AppendBigEndian(compressed, Adler32(scanlines));

    std::string png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", compressed);
    AppendChunk(png, "IEND", {});
    return png;
}

}  // namespace keskor::drawing
