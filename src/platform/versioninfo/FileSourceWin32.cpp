/*
 * Opens a regular disk file for reading at explicit offsets. The constructor goes from path checks
 * to a Windows handle, checks that again, and wraps it in a C descriptor; a failure on the way
 * leaves its reason in problem_. Reads turn the descriptor back into the handle, and the
 * destructor closes both through it.
 */
#include "platform/versioninfo/RandomAccessBytes.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace keskor::platform {

namespace {

// The same words as the POSIX build for the common failures, so that the
// tools report them alike on both systems.
std::string Explain(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
        return std::strerror(ENOENT);
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        return std::strerror(EACCES);
    default:
        break;
    }
    char *text = nullptr;
    const DWORD length =
        FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<char *>(&text), 0, nullptr);
    std::string message = length > 0 ? std::string(text, length) : "error " + std::to_string(error);
    // The message is already copied, so the system's buffer can go; after a failed call the
    // pointer is still null, which LocalFree accepts.
    LocalFree(text);
    // System messages end in a full stop and a line break: "The handle is invalid.\r\n" becomes
    // "The handle is invalid".
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == '.'))
        message.pop_back();
    return message;
}

// A name such as "CON" or "\\.\PhysicalDrive0" reaches a device, whatever
// folder it is looked up in: such a name is never opened.
bool NamesADevice(const std::string &path)
{
    // With no buffer the call returns the size needed, terminator included. It also rewrites a
    // bare "CON" to its "\\.\" form, which the prefix test relies on.
    const DWORD needed = GetFullPathNameA(path.c_str(), 0, nullptr, nullptr);
    if (needed == 0)
        return false;
    std::vector<char> full(needed);
    if (GetFullPathNameA(path.c_str(), needed, full.data(), nullptr) == 0)
        return false;
    const std::string name(full.data());
    return name.rfind("\\\\.\\", 0) == 0 || name.rfind("\\\\?\\", 0) == 0;
}

}  // namespace

FileSource::FileSource(const std::string &path)
{
    if (path.empty()) {
        problem_ = std::strerror(ENOENT);
        return;
    }
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        problem_ = Explain(GetLastError());
        return;
    }
    if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0 || NamesADevice(path)) {
        problem_ = "not a regular file";
        return;
    }
    // Sharing everything lets other programs write, rename or delete the file while it is open
    // here.
    const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        problem_ = Explain(GetLastError());
        return;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    // Asked of the open handle, since the path may have come to name something else after the
    // checks above.
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        CloseHandle(file);
        problem_ = "not a regular file";
        return;
    }
    // On success the descriptor owns the handle, so _close ends both; only on failure must the
    // handle be closed here.
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(file);
        problem_ = std::strerror(EMFILE);
        return;
    }
    fd_ = fd;
    size_ = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
}

FileSource::~FileSource()
{
    if (fd_ >= 0)
        _close(fd_);
}

bool FileSource::ReadInside(std::uint64_t offset, std::span<std::uint8_t> out) const
{
    const auto file = reinterpret_cast<HANDLE>(_get_osfhandle(fd_));
    std::size_t done = 0;
    while (done < out.size()) {
        // A read at an explicit place, so the file's own position is never used.
        OVERLAPPED at{};
        const std::uint64_t where = offset + done;
        at.Offset = static_cast<DWORD>(where & 0xFFFFFFFFu);
        at.OffsetHigh = static_cast<DWORD>(where >> 32);
        // ReadFile counts in 32 bits, so a larger request goes in pieces of at most 1 GiB.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(out.size() - done, 1u << 30));
        DWORD got = 0;
        if (!ReadFile(file, out.data() + done, chunk, &got, &at) || got == 0)
            return false;  // error, or the file shrank under us
        done += got;
    }
    return true;
}

}  // namespace keskor::platform
