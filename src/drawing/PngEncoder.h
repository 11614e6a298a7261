#pragma once
// A picture as a PNG file, written by the program itself over zlib so that
// both platforms save the same bytes for the same pixels.

#include <cstdint>
#include <span>
#include <string>

namespace keskor::drawing {

// A PNG file (8-bit RGB: the pictures are opaque, so alpha is dropped) of
// `width` x `height` pixels given as 0xAARRGGBB, top row first, unfiltered
// rows deflated by zlib at its best compression.
// Throws std::invalid_argument when the pixels do not fill the size or the
// size is empty or beyond what PNG allows.
std::string EncodePng(int width, int height, std::span<const std::uint32_t> pixels);

}  // namespace keskor::drawing
