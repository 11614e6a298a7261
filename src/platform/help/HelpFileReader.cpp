/*
 * Opens the file first and then judges it through the descriptor, so the type, the size and the
 * bytes all belong to one file even if the path is replaced meanwhile. Fd closes the descriptor on
 * every way out.
 */
#include "platform/help/HelpFileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace keskor::platform::help {

namespace {

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

ReadFailure Failure(int error)
{
    if (error == ENOENT)
        return {ReadFailure::Kind::Missing, {}};
    return {ReadFailure::Kind::Unreadable, std::strerror(error)};
}

}  // namespace

ReadResult ReadHelpFile(const std::string &path)
{
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused below.
    const Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    // errno is turned into a result before the destructor of fd can run and change it.
    if (fd.get() < 0)
        return Failure(errno);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return Failure(errno);
    if (S_ISDIR(info.st_mode))
        return ReadFailure{ReadFailure::Kind::Directory, {}};
    if (S_ISFIFO(info.st_mode))
        return ReadFailure{ReadFailure::Kind::Fifo, {}};
    if (!S_ISREG(info.st_mode))
        return ReadFailure{ReadFailure::Kind::NotAFile, {}};
    if (static_cast<std::uint64_t>(info.st_size) > kMaxFileSize)
        return ReadFailure{ReadFailure::Kind::TooLarge, {}};

    // One byte more than the limit tells a file that grew past it.
    std::string content(kMaxFileSize + 1, '\0');
    std::size_t filled = 0;
    while (filled < content.size()) {
        // A read may return fewer bytes than asked for, so it is repeated until the end or a full
        // buffer; one interrupted by a signal is tried again.
        const ssize_t got = ::read(fd.get(), content.data() + filled, content.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return Failure(errno);
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > kMaxFileSize)
        return ReadFailure{ReadFailure::Kind::TooLarge, {}};
    // Cuts off the zeros that the buffer was filled with beyond the bytes read; an empty file
    // gives an empty string, not a failure.
    content.resize(filled);
    return content;
}

}  // namespace keskor::platform::help
