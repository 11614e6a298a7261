#pragma once

#include <cstddef>
#include <cstdint>

// Parses any bytes as a help file and checks what a parsed document promises.
int HelpFileFuzzBody(const std::uint8_t *data, std::size_t size);
