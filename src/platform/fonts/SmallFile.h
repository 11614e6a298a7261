#pragma once
// Reading the font files the program keeps and is given, all of them small.

#include <cstddef>
#include <filesystem>
#include <vector>

namespace keskor::platform {

// The file's bytes; empty unless it is a regular file of at most LIMIT
// bytes. It is opened without waiting, so that a pipe put in its place
// cannot hold the program up.
std::vector<unsigned char> ReadSmallFile(const std::filesystem::path &path, std::size_t limit);

}  // namespace keskor::platform
