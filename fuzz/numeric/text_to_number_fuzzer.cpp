/*
 * Lets libFuzzer drive the number conversion checks with its inputs.
 */
#include <cstddef>
#include <cstdint>

#include "text_to_number_fuzz_body.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    keskor::fuzz::CheckTextToNumber(data, size);
    return 0;
}
