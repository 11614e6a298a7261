// The PNG writer checked by reading its files back with zlib: every chunk's
// checksum, the header, and the pixels after inflating, for pictures that
// use literals only, runs along a row, runs against the row above, and rows
// too long for the row-above distance.

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "drawing/PngEncoder.h"

namespace {

using keskor::drawing::EncodePng;

std::uint32_t BigEndian(const std::string &bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

struct Decoded {
    int width = 0;
    int height = 0;
    std::string header;     // IHDR's 13 bytes
    std::string scanlines;  // inflated IDAT
    std::size_t idatSize = 0;
};

// Reads the file back, failing the test on any fault of its framing.
Decoded Decode(const std::string &png)
{
    Decoded decoded;
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    std::string compressed;
    std::vector<std::string> types;
    for (std::size_t at = 8; at < png.size();) {
        const std::uint32_t length = BigEndian(png, at);
        const std::string typeAndData = png.substr(at + 4, 4 + length);
        const uLong crc =
            crc32(0, reinterpret_cast<const Bytef *>(typeAndData.data()), static_cast<uInt>(typeAndData.size()));
        EXPECT_EQ(BigEndian(png, at + 8 + length), crc) << typeAndData.substr(0, 4);
        types.push_back(typeAndData.substr(0, 4));
        if (types.back() == "IHDR")
            decoded.header = typeAndData.substr(4);
        if (types.back() == "IDAT")
            compressed += typeAndData.substr(4);
        at += 12 + length;
    }
    EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    if (decoded.header.size() != 13)
        return decoded;
    decoded.width = static_cast<int>(BigEndian(decoded.header, 0));
    decoded.height = static_cast<int>(BigEndian(decoded.header, 4));
    decoded.idatSize = compressed.size();
    uLongf size = static_cast<uLongf>(decoded.height) * (1 + 3 * static_cast<uLongf>(decoded.width));
    decoded.scanlines.assign(size + 1, '\0');  // one more: a longer stream shows as a wrong size
    const int result =
        uncompress(reinterpret_cast<Bytef *>(decoded.scanlines.data()), &size,
                   reinterpret_cast<const Bytef *>(compressed.data()), static_cast<uLong>(compressed.size()));
    EXPECT_EQ(result, Z_OK);
    decoded.scanlines.resize(size);
    return decoded;
}

std::string Scanlines(int width, int height, const std::vector<std::uint32_t> &pixels)
{
    std::string rows;
    for (int y = 0; y < height; ++y) {
        rows.push_back('\0');
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = pixels[static_cast<std::size_t>(y * width + x)];
            rows.push_back(static_cast<char>(pixel >> 16));
            rows.push_back(static_cast<char>(pixel >> 8));
            rows.push_back(static_cast<char>(pixel));
        }
    }
    return rows;
}

struct Picture {
    const char *title;
    int width;
    int height;
    std::vector<std::uint32_t> pixels;
};

std::vector<std::uint32_t> Filled(int width, int height, std::uint32_t colour)
{
    return std::vector<std::uint32_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), colour);
}

// A white picture with a dark diagonal and a grey band: what a drawing is like.
Picture Drawing(int width, int height)
{
    Picture picture{"drawing", width, height, Filled(width, height, 0xFFFFFFFFu)};
    for (int y = 0; y < height; ++y) {
        picture.pixels[static_cast<std::size_t>(y * width + (y * width / height))] = 0xFF0066CCu;
        if (y > height / 3 && y < height / 2)
            for (int x = width / 4; x < width / 2; ++x)
                picture.pixels[static_cast<std::size_t>(y * width + x)] = 0xFFEEF3FBu;
    }
    return picture;
}

Picture Noise(int width, int height)
{
    std::mt19937 numbers(28);
    Picture picture{"noise", width, height, Filled(width, height, 0)};
    for (std::uint32_t &pixel : picture.pixels)
        pixel = 0xFF000000u | (numbers() & 0xFFFFFFu);
    return picture;
}

TEST(PngEncoder, PixelsComeBackAsWritten)
{
    std::vector<Picture> pictures;
    pictures.push_back({"one pixel", 1, 1, {0xFFCC0000u}});
    pictures.push_back({"alpha dropped", 2, 1, {0x00123456u, 0x80ABCDEFu}});
    pictures.push_back(Noise(37, 23));
    pictures.push_back(Drawing(600, 400));
    // Rows longer than deflate's 32 KiB window: only the previous pixel can match.
    pictures.push_back(Drawing(11000, 3));
    pictures.back().title = "rows beyond the window";
    // Runs longer than one match (258 bytes) and ending one byte short of the next.
    pictures.push_back({"long runs", 87, 2, Filled(87, 2, 0xFF808080u)});
    pictures.back().pixels[100] = 0xFF808081u;
    for (const Picture &picture : pictures) {
        SCOPED_TRACE(picture.title);
        const Decoded decoded = Decode(EncodePng(picture.width, picture.height, picture.pixels));
        EXPECT_EQ(decoded.width, picture.width);
        EXPECT_EQ(decoded.height, picture.height);
        EXPECT_EQ(decoded.header.substr(8), std::string("\x08\x02\x00\x00\x00", 5));  // 8-bit RGB
        EXPECT_TRUE(decoded.scanlines == Scanlines(picture.width, picture.height, picture.pixels));
    }
}

TEST(PngEncoder, ADrawingOnAPlainBackgroundIsSmall)
{
    const Picture picture = Drawing(600, 400);
    const std::string png = EncodePng(picture.width, picture.height, picture.pixels);
    // 720,400 bytes of pixels; the runs leave some 20 bytes a row.
    EXPECT_LT(png.size(), 16000u) << png.size();
}

TEST(PngEncoder, RefusesPixelsThatDoNotFillTheSize)
{
    const std::vector<std::uint32_t> six(6, 0xFFFFFFFFu);
    EXPECT_THROW(EncodePng(2, 2, six), std::invalid_argument);
    EXPECT_THROW(EncodePng(0, 6, six), std::invalid_argument);
    EXPECT_THROW(EncodePng(6, -1, six), std::invalid_argument);
    EXPECT_NO_THROW(EncodePng(3, 2, six));
}

}  // namespace
