#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace keskor::testing_support {

// A PE fixture built from fixtures/<name>.rc; bits is 32 or 64.
inline std::string PeFixture(const std::string &name, int bits)
{
    return std::string(KESKOR_FIXTURE_DIR) + "/" + name + "." + std::to_string(bits) + ".dll";
}

inline std::vector<std::uint8_t> ReadBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path &path, const std::vector<std::uint8_t> &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The text in UTF-16LE bytes, as it stands in a version block.
inline std::vector<std::uint8_t> Utf16Bytes(const std::string &ascii)
{
    std::vector<std::uint8_t> bytes;
    for (const char c : ascii) {
        bytes.push_back(static_cast<std::uint8_t>(c));
        bytes.push_back(0);
    }
    return bytes;
}

// Replaces the first occurrence of from (same length as to); false if absent.
inline bool Patch(std::vector<std::uint8_t> &bytes, const std::vector<std::uint8_t> &from,
                  const std::vector<std::uint8_t> &to)
{
    const auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
    if (at == bytes.end() || from.size() != to.size())
        return false;
    std::copy(to.begin(), to.end(), at);
    return true;
}

// A scratch directory of its own for one test, removed afterwards.
class ScratchDir {
public:
    explicit ScratchDir(const std::string &tag)
        : path_(std::filesystem::temp_directory_path() / ("keskor-" + tag + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() { std::filesystem::remove_all(path_); }
    ScratchDir(const ScratchDir &) = delete;
    ScratchDir &operator=(const ScratchDir &) = delete;

    std::filesystem::path operator/(const std::string &name) const { return path_ / name; }
    const std::filesystem::path &Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace keskor::testing_support
