#include "platform/files/ReplaceFile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace keskor::platform::files {

namespace {

namespace fs = std::filesystem;

fs::path PathOf(const std::string &utf8)
{
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// The system's words, without the full stop or line end some systems add.
std::string Reason(const std::error_code &error)
{
    std::string text = error.message();
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == '.' || text.back() == ' '))
        text.pop_back();
    return text.empty() ? "unknown error" : text;
}

std::string ErrnoReason()
{
    return Reason(std::error_code(errno, std::generic_category()));
}

// Opens a file that did not exist, for writing; null with errno set when none can be made.
std::FILE *OpenNew(const fs::path &path)
{
#ifdef _WIN32
    // The C runtime there has no exclusive mode; the name was checked to be free.
    return _wfopen(path.c_str(), L"wb");
#else
    return std::fopen(path.c_str(), "wbx");
#endif
}

// A temporary beside the target, hidden where names can be, under a name
// no file has.
std::FILE *OpenTemporary(const fs::path &target, fs::path &temporary)
{
    std::random_device seed;
    std::mt19937 numbers(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = target;
        candidate.replace_filename(u8"." + target.filename().u8string() + u8"." +
                                   fs::path(std::to_string(numbers() % 1000000)).u8string() + u8".tmp");
        std::error_code ignored;
        if (fs::exists(candidate, ignored) || fs::is_symlink(candidate, ignored))
            continue;
        if (std::FILE *file = OpenNew(candidate)) {
            temporary = candidate;
            return file;
        }
        if (errno != EEXIST)
            return nullptr;
    }
    errno = EEXIST;
    return nullptr;
}

bool WriteAll(std::FILE *file, std::string_view bytes)
{
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
        return false;
    if (std::fflush(file) != 0)
        return false;
#ifndef _WIN32
    // On the disk before it takes the name, so a crash cannot leave it empty.
    if (fsync(fileno(file)) != 0)
        return false;
#endif
    return true;
}

}  // namespace

std::string ReplaceFile(const std::string &path, std::string_view bytes)
{
    const fs::path target = PathOf(path);
    if (!target.has_filename())
        return Reason(std::make_error_code(std::errc::is_a_directory));
    fs::path temporary;
    std::FILE *file = OpenTemporary(target, temporary);
    if (!file)
        return ErrnoReason();
    const bool written = WriteAll(file, bytes);
    const std::string writeReason = written ? std::string() : ErrnoReason();
    const bool closed = std::fclose(file) == 0;
    const std::string closeReason = closed ? std::string() : ErrnoReason();
    std::error_code error;
    if (written && closed) {
        fs::rename(temporary, target, error);
        if (!error)
            return {};
    }
    std::error_code ignored;
    fs::remove(temporary, ignored);
    if (!written)
        return writeReason;
    if (!closed)
        return closeReason;
    return Reason(error);
}

}  // namespace keskor::platform::files
