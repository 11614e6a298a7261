#pragma once

#include <cstddef>
#include <cstdint>

namespace keskor::fuzz {

// Any text either converts or raises the conversion error (with the whole
// text in its message); any finite double whose display text still fits the
// double range reads back to the same display text. Aborts on a violation.
void CheckTextToNumber(const std::uint8_t *data, std::size_t size);

}  // namespace keskor::fuzz
