/*
 * Hands each libFuzzer input to the CSV batch checks.
 */
#include <cstddef>
#include <cstdint>

#include "CsvBatchFuzzBody.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    keskor::fuzz::CheckCsvBatch(data, size);
    return 0;
}
