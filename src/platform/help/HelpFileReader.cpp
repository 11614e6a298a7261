#include "HelpFileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

ParseError CannotRead(int error)
{
    return ParseError{0, std::string("The file cannot be read: ") + std::strerror(error) + "."};
}

}  // namespace

ParseResult ReadHelpFile(const std::string &path)
{
    // O_NONBLOCK: a FIFO must not stall the window; it is refused below.
    const Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0)
        return CannotRead(errno);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return CannotRead(errno);
    if (!S_ISREG(info.st_mode))
        return ParseError{0, "It is not a regular file."};
    if (static_cast<std::uint64_t>(info.st_size) > kMaxFileSize)
        return ParseError{0, std::string(kTooLargeMessage)};

    // One byte more than the limit tells a file that grew past it.
    std::string content(kMaxFileSize + 1, '\0');
    std::size_t filled = 0;
    while (filled < content.size()) {
        const ssize_t got = ::read(fd.get(), content.data() + filled, content.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return CannotRead(errno);
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    content.resize(filled);
    return Parse(content);
}

}  // namespace keskor::platform::help
