// libFuzzer entry for the Windows bitmap font conversion.
#include "BitmapFontFuzzBody.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return BitmapFontFuzzBody(data, size);
}
