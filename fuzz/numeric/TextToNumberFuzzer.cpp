/*
 * Hands each libFuzzer input to the number conversion checks.
 */
#include <cstddef>
#include <cstdint>

#include "TextToNumberFuzzBody.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    keskor::fuzz::CheckTextToNumber(data, size);
    return 0;
}
