// libFuzzer entry for the help file reader.
#include "HelpFileFuzzBody.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return HelpFileFuzzBody(data, size);
}
