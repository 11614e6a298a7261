// The Windows side of the help file reader: the path is UTF-8 whatever the
// system's code page, so the file is named to the system in UTF-16.
#include "platform/help/HelpFileReader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace keskor::platform::help {

namespace {

struct FileCloser {
    void operator()(std::FILE *file) const { std::fclose(file); }
};

ReadFailure Unreadable(int error)
{
    return {ReadFailure::Kind::Unreadable, std::strerror(error)};
}

}  // namespace

ReadResult ReadHelpFile(const std::string &path)
{
    namespace fs = std::filesystem;
    const fs::path name(std::u8string(path.begin(), path.end()));
    std::error_code error;
    const fs::file_status status = fs::status(name, error);
    if (status.type() == fs::file_type::not_found)
        return ReadFailure{ReadFailure::Kind::Missing, {}};
    if (status.type() == fs::file_type::directory)
        return ReadFailure{ReadFailure::Kind::Directory, {}};
    if (!error && status.type() != fs::file_type::regular)
        return ReadFailure{ReadFailure::Kind::NotAFile, {}};
    if (const std::uintmax_t size = fs::file_size(name, error); !error && size > kMaxFileSize)
        return ReadFailure{ReadFailure::Kind::TooLarge, {}};

    const std::unique_ptr<std::FILE, FileCloser> file(_wfopen(name.c_str(), L"rb"));
    if (!file)
        return Unreadable(errno);
    // One byte more than the limit tells a file that grew past it.
    std::string content(kMaxFileSize + 1, '\0');
    const std::size_t filled = std::fread(content.data(), 1, content.size(), file.get());
    if (std::ferror(file.get()))
        return Unreadable(errno);
    if (filled > kMaxFileSize)
        return ReadFailure{ReadFailure::Kind::TooLarge, {}};
    content.resize(filled);
    return content;
}

}  // namespace keskor::platform::help
