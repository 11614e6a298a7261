// libFuzzer entry for the help file reader.
#include "help_file_fuzz_body.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return HelpFileFuzzBody(data, size);
}
