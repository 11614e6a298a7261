// Build tool: copies the version resource (type 16, id 1) out of a compiled
// resource file (.res) into a file of its own, byte for byte.
//
//   keskor_res_extract INPUT.res OUTPUT.bin

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

std::uint32_t Le32(const std::vector<std::uint8_t> &b, std::size_t at)
{
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}

std::uint16_t Le16(const std::vector<std::uint8_t> &b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// A resource type or name: 0xFFFF then a 16-bit id, or a NUL-terminated
// UTF-16 string. Gives the id (nothing for a string) and moves at past it.
std::optional<std::uint16_t> ReadIdOrName(const std::vector<std::uint8_t> &b, std::size_t &at, std::size_t end)
{
    if (at + 4 <= end && Le16(b, at) == 0xFFFF) {
        const std::uint16_t id = Le16(b, at + 2);
        at += 4;
        return id;
    }
    while (at + 2 <= end && Le16(b, at) != 0)
        at += 2;
    at += 2;
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> FindVersionResource(const std::vector<std::uint8_t> &res)
{
    std::size_t at = 0;
    while (at + 8 <= res.size()) {
        const std::uint64_t dataSize = Le32(res, at);
        const std::uint64_t headerSize = Le32(res, at + 4);
        if (headerSize < 8 || at + headerSize + dataSize > res.size())
            return std::nullopt;
        std::size_t field = at + 8;
        const auto type = ReadIdOrName(res, field, at + headerSize);
        const auto name = ReadIdOrName(res, field, at + headerSize);
        if (type == 16 && name == 1) {
            const auto first = res.begin() + static_cast<std::ptrdiff_t>(at + headerSize);
            return std::vector<std::uint8_t>(first, first + static_cast<std::ptrdiff_t>(dataSize));
        }
        at = (at + headerSize + dataSize + 3) & ~std::size_t{3};
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s INPUT.res OUTPUT.bin\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    const std::vector<std::uint8_t> res((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto block = FindVersionResource(res);
    if (!block) {
        std::fprintf(stderr, "%s: no version resource in %s\n", argv[0], argv[1]);
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(block->data()), static_cast<std::streamsize>(block->size()));
    return out ? 0 : 1;
}
