#pragma once

#include <cstddef>
#include <cstdint>

// Converts any bytes as a Windows bitmap font and checks that every font
// it gives reads back as the strike it claims to be.
int BitmapFontFuzzBody(const std::uint8_t *data, std::size_t size);
