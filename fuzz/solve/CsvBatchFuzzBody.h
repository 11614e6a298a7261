#pragma once

#include <cstddef>
#include <cstdint>

namespace keskor::fuzz {

// Any bytes as a batch: the reader ends, counts lines forward and keeps
// within its limit; the batch's output always reads back as well-formed
// rows of twelve fields; two jobs write the same bytes as one. Aborts on a
// violation.
void CheckCsvBatch(const std::uint8_t *data, std::size_t size);

}  // namespace keskor::fuzz
