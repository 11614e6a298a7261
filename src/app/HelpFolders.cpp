#include "app/HelpFolders.h"

#include <filesystem>

namespace keskor::app {

namespace {

// The program's paths are UTF-8; a path made from a plain string would read
// it in the C library's code page on Windows and lose what lies outside it.
std::filesystem::path PathOf(const std::string &utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8Of(const std::filesystem::path &path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace

std::vector<std::string> HelpFolders(const std::string &programPath)
{
    std::vector<std::string> folders;
    const std::filesystem::path program = PathOf(programPath);
    if (program.has_parent_path()) {
        folders.push_back(Utf8Of(program.parent_path()));
        folders.push_back(Utf8Of((program.parent_path() / KESKOR_DATA_DIR_FROM_PROGRAM).lexically_normal()));
    }
    folders.emplace_back(KESKOR_DATA_DIR);
    return folders;
}

}  // namespace keskor::app
