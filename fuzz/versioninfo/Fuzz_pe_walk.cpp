// Fuzz target: a whole file (PE or ELF) through the search for its version
// block and the lookups the component makes in it.

#include "ByteSource.h"
#include "VersionBlock.h"
#include "VersionInfo.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace keskor::platform;
    const MemorySource file({data, size});
    for (const std::uint16_t language : {std::uint16_t{0x0409}, std::uint16_t{0x0407}}) {
        const auto block = ReadVersionBlock(file, language);
        if (!block)
            continue;
        std::vector<std::uint8_t> buffer(VersionBufferSize(static_cast<std::uint32_t>(block->size())));
        if (GetFileVersionInfoFromSource(file, static_cast<std::uint32_t>(buffer.size()), buffer.data()) == 0)
            continue;
        void *value = nullptr;
        unsigned length = 0;
        VerQueryValueA(buffer.data(), "\\VarFileInfo\\Translation", &value, &length);
        VerQueryValueA(buffer.data(), "StringFileInfo\\040904E4\\FileVersion", &value, &length);
    }
    return 0;
}
