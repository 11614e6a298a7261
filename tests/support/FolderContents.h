#pragma once
// What a test reads back from the files and folders the program wrote.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace keskor::testing_support {

// A path as UTF-8, whatever the system's own encoding of names.
inline std::string Utf8(const std::filesystem::path &path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// A file's bytes; empty when it cannot be read.
inline std::string Contents(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The names in a folder, as UTF-8.
inline std::set<std::string> Names(const std::filesystem::path &folder)
{
    std::set<std::string> names;
    for (const std::filesystem::directory_entry &entry : std::filesystem::directory_iterator(folder))
        names.insert(Utf8(entry.path().filename()));
    return names;
}

}  // namespace keskor::testing_support
