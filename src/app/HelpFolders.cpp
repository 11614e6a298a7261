#include "HelpFolders.h"

#include <filesystem>

namespace keskor::app {

std::vector<std::string> HelpFolders(const std::string &programPath)
{
    std::vector<std::string> folders;
    const std::filesystem::path program(programPath);
    if (program.has_parent_path()) {
        folders.push_back(program.parent_path().string());
        folders.push_back((program.parent_path() / KESKOR_DATA_DIR_FROM_PROGRAM).lexically_normal().string());
    }
    folders.emplace_back(KESKOR_DATA_DIR);
    return folders;
}

}  // namespace keskor::app
